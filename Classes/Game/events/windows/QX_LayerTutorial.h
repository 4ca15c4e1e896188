// The tutorial's pointer layer over a window member. The pointer's picture and
// its touch rules come with the tutorial itself; so far the layer only keeps the
// node it points at.
#pragma once

#include "kite/scene/Layer.h"

class QX_LayerTutorial : public kite::Layer {
public:
    // Null for a null node.
    using kite::Layer::init;
    static QX_LayerTutorial* create(kite::Node* target) { return kite::createAutoreleased<QX_LayerTutorial>(target); }
    bool init(kite::Node* target);

    // The node pointed at (not retained: it belongs to its window).
    kite::Node* getTarget() const { return target_.get(); }

private:
    kite::WeakRef<kite::Node> target_;
};
