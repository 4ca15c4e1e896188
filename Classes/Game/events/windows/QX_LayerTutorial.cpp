#include "QX_LayerTutorial.h"

QX_LayerTutorial* QX_LayerTutorial::create(kite::Node* target) {
    QX_LayerTutorial* layer = new QX_LayerTutorial();
    if (!layer->initWithTarget(target)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool QX_LayerTutorial::initWithTarget(kite::Node* target) {
    if (target == nullptr || !kite::Layer::init()) return false;
    target_ = target;
    return true;
}
