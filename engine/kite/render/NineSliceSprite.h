// A nine-slice sprite: a picture whose edges keep their size while the middle
// stretches to the content size (the preferred size). Headless it is state: the
// frame, the original size of the picture, the cap insets and the stretched size.
// Colour and opacity are the node's.
#pragma once

#include <string>

#include "kite/render/SpriteFrame.h"
#include "kite/scene/Node.h"

namespace kite {

class NineSliceSprite : public Node {
public:
    KITE_CREATE(NineSliceSprite)
    // Null (logged) for a missing picture or an unknown frame name.
    static NineSliceSprite* create(const std::string& file);
    static NineSliceSprite* createWithSpriteFrame(SpriteFrame* frame);
    static NineSliceSprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* spriteFrame() const { return frame_.get(); }
    // The picture's own size (before stretching).
    const Size& originalSize() const { return originalSize_; }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& preferredSize() const { return contentSize(); }
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& capInsets() const { return capInsets_; }

private:
    RefPtr<SpriteFrame> frame_;
    Size originalSize_;
    Rect capInsets_;
};

}  // namespace kite
