// A layer filled with one colour: colour, opacity and size are its state.
#pragma once

#include "kite/scene/Layer.h"

namespace kite {

class ColorLayer : public Layer {
public:
    KITE_CREATE(ColorLayer)
    // The window's size.
    static ColorLayer* create(const Color4B& color);
    static ColorLayer* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color, float width, float height);

    Color4B color4() const;
    void setSize(float width, float height) { setContentSize(Size(width, height)); }
    void setWidth(float width) { setContentSize(Size(width, contentSize().height)); }
    void setHeight(float height) { setContentSize(Size(contentSize().width, height)); }
};

}  // namespace kite
