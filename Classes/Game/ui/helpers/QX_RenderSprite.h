// A sprite that draws itself twice: normally, then once more into the alpha
// channel only (colour writes off, blend source-alpha-saturate and one).
#pragma once

#include "kite/render/Sprite.h"

class QX_RenderSprite : public kite::Sprite {
public:
    // Null when the picture cannot be loaded.
    static QX_RenderSprite* create(const char* file);
    using kite::Sprite::init;
    // The sprite's init from the picture: false when the picture cannot be loaded.
    virtual bool init(const char* file);
    void draw(kite::RenderContext& context) override;
};
