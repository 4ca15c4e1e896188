// The three-column reward grid, first row at the top: cell k stands at
// ((k mod 3 + 0.5) w, height - (k / 3 + 0.5) h). Reward entries of type 2 are
// circular pet cells, other entries item cells, pet summaries pet view cells.
#pragma once

#include "kite/scene/Layer.h"

namespace kite {
class ObjectArray;
}

class QX_LayerRewardContainerEx : public kite::Layer {
public:
    using kite::Layer::init;
    static QX_LayerRewardContainerEx* create(kite::ObjectArray* rewards) {
        return kite::createAutoreleased<QX_LayerRewardContainerEx>(rewards);
    }
    virtual bool init(kite::ObjectArray* rewards);
    kite::Size cellSize() const { return cell_; }

private:
    kite::Size cell_;
};
