// An image menu item: a sprite menu item made from picture files or frame names.
// Each image is a sprite; a missing picture leaves that image out (logged by the
// texture cache), and a missing normal picture makes create() fail.
#pragma once

#include <string>

#include "kite/ui/SpriteMenuItem.h"

namespace kite {

class ImageMenuItem : public SpriteMenuItem {
public:
    KITE_CREATE(ImageMenuItem)
    // Empty names leave that image out.
    static ImageMenuItem* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, Object* target, ObjectHandler selector);
    static ImageMenuItem* createWithFrameNames(const std::string& normal, const std::string& selected,
                                               const std::string& disabled, Object* target,
                                               ObjectHandler selector);
};

}  // namespace kite
