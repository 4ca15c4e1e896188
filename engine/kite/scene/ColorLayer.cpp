/*
 * Builds a layer whose fill lives in the node's own colour, opacity and content size, with no
 * separate copy.
 */
#include "kite/scene/ColorLayer.h"

#include "kite/scene/Director.h"

namespace kite {

ColorLayer* ColorLayer::create(const Color4B& color) {
    // Read once at creation; the layer does not follow later window changes.
    Size win = Director::getInstance()->winSize();
    return create(color, win.width, win.height);
}

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height) {
    ColorLayer* layer = new ColorLayer();
    if (!layer->initWithColor(color, width, height)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ColorLayer::init() {
    Size win = Director::getInstance()->winSize();
    // The default is fully transparent black, so the opacity must be raised before the fill can
    // show.
    return initWithColor(Color4B(0, 0, 0, 0), win.width, win.height);
}

bool ColorLayer::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    // Alpha becomes the opacity, so color4() reflects a later setOpacity().
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

Color4B ColorLayer::color4() const { return Color4B(color().r, color().g, color().b, opacity()); }

}  // namespace kite
