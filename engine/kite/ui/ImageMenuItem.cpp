/*
 * Makes image items from files or from frame names; the two factories differ only in the sprite
 * maker they pass to build().
 */
#include "kite/ui/ImageMenuItem.h"

#include "kite/render/Sprite.h"

namespace kite {

namespace {
// An empty name gives null without a load, which is how an omitted image reaches initWithImages.
Sprite* fromFile(const std::string& f) { return f.empty() ? nullptr : Sprite::create(f); }
Sprite* fromFrame(const std::string& f) { return f.empty() ? nullptr : Sprite::createWithSpriteFrameName(f); }

template <class Make>
ImageMenuItem* build(const std::string& n, const std::string& s, const std::string& d, Object* target,
                     ObjectHandler selector, Make make) {
    Sprite* normal = make(n);
    // Tested before the item is allocated, so there is nothing to free here.
    if (!normal) return nullptr;
    ImageMenuItem* item = new ImageMenuItem();
    if (!item->initWithImages(normal, make(s), make(d), target, selector)) {
        // The item is not yet in the autorelease pool, so it is deleted directly.
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}
}  // namespace

ImageMenuItem* ImageMenuItem::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Object* target, ObjectHandler selector) {
    return build(normal, selected, disabled, target, selector, fromFile);
}

ImageMenuItem* ImageMenuItem::createWithFrameNames(const std::string& normal, const std::string& selected,
                                                   const std::string& disabled, Object* target,
                                                   ObjectHandler selector) {
    return build(normal, selected, disabled, target, selector, fromFrame);
}

}  // namespace kite
