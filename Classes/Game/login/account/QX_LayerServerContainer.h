// The server buttons of one zone: list positions first to last (1-based, as
// far as the list goes) in two columns from the top.
#pragma once

#include "kite/scene/Layer.h"

class QX_LayerServerContainer : public kite::Layer {
public:
    KITE_CREATE(QX_LayerServerContainer)
    static QX_LayerServerContainer* create(int first, int last);
    bool init() override;
    void resetRange(int first, int last);
};
