// A sprite: a node that shows a texture rectangle or a sprite frame.
//
// Headless, a sprite is state: its texture, frame, rect, flips, blend function
// and shader program key are recorded for tests. Its content size is the
// rectangle's size (the frame's original size for a frame). Making one from a
// missing picture or an unknown frame name gives null (logged); a frame name
// never falls back to a picture file.
#pragma once

#include <string>

#include "kite/scene/Node.h"
#include "kite/render/SpriteFrame.h"
#include "kite/render/Texture.h"

namespace kite {

// Blend factors (the usual GL constants).
enum BlendFactor : unsigned int {
    kBlendZero = 0,
    kBlendOne = 1,
    kBlendSrcAlpha = 0x0302,
    kBlendOneMinusSrcAlpha = 0x0303,
    kBlendDstAlpha = 0x0304,
    kBlendSrcAlphaSaturate = 0x0308,
};

struct BlendFunc {
    unsigned int src = kBlendSrcAlpha;
    unsigned int dst = kBlendOneMinusSrcAlpha;
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
};

class Sprite : public Node {
public:
    KITE_CREATE(Sprite)
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    virtual bool initWithTexture(Texture* texture);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_.get(); }
    // The rect of the texture shown; the content size becomes its size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }

    void setDisplayFrame(SpriteFrame* frame);
    SpriteFrame* displayFrame() const { return frame_.get(); }
    bool isFrameDisplayed(SpriteFrame* frame) const { return frame && frame_.get() == frame; }

    void setFlipX(bool flip) { flipX_ = flip; }
    bool isFlipX() const { return flipX_; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipY() const { return flipY_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    // The key of the shader program in use ("" for the default program).
    void setShaderProgramKey(const std::string& key) { shaderKey_ = key; }
    const std::string& shaderProgramKey() const { return shaderKey_; }

private:
    RefPtr<Texture> texture_;
    RefPtr<SpriteFrame> frame_;
    Rect rect_;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendFunc blend_;
    std::string shaderKey_;
};

}  // namespace kite
