/*
 * Ties the tutorial layer to its target node, refusing null before the base layer is initialised.
 */
#include "QX_LayerTutorial.h"

bool QX_LayerTutorial::init(kite::Node* target) {
    if (target == nullptr || !kite::Layer::init()) return false;
    target_ = target;
    return true;
}
