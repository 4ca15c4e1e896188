// Bakes a darkened screen into a sprite: a render texture of the window's size
// cleared to black at opacity 0.7, a QX_RenderSprite of the picture drawn into
// it, centred and scaled; the sprite takes the render sprite's blend function
// and the texture, flipped vertically. The point is not used. A picture that
// cannot be loaded still bakes the dark screen.
#pragma once

#include "kite/base/Geometry.h"

namespace kite {
class Sprite;
}

class QX_RenderLayer {
public:
    static void setFileAndPos(kite::Sprite* sprite, const char* file, const kite::Point& point, float scale);
};
