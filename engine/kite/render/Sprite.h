// A sprite: a node that shows a texture rectangle or a sprite frame.
//
// Its texture, frame, rect, flips, blend function and shader program read back.
// Its content size is the rectangle's size (the frame's original size for a
// frame). Making one from a missing picture or an unknown frame name gives null
// (logged); a frame name never falls back to a picture file.
//
// Drawing (only while a render texture is begun, see RenderContext.h): draw()
// is the standard textured quad. The content rectangle goes through the
// context's transform (the visited node down to the sprite), which must be
// axis-aligned: position, anchor, scale, flips and the texture rect count; a
// rotated node or a rotated frame draws nothing (logged once per sprite). Each
// target pixel whose centre the quad covers takes the nearest texel; the source
// colour is the program's fragment of (sprite colour and opacity, texel), and it
// is blended by the sprite's blend function under the target's colour mask.
// Quads are clipped to the target. A texture without pixels (a picture file),
// no texture, an unlinked program or an unsupported blend factor draw nothing.
#pragma once

#include <string>

#include "kite/render/ShaderProgram.h"
#include "kite/render/SpriteFrame.h"
#include "kite/render/Texture.h"
#include "kite/scene/Node.h"
#include "kite/scene/RenderContext.h"

namespace kite {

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
    Texture* texture() const { return texture_.get(); }
    // The rect of the texture shown; the content size becomes its size.
    void setTextureRect(const Rect& rect);
    const Rect& textureRect() const { return rect_; }

    void setDisplayFrame(SpriteFrame* frame);
    SpriteFrame* displayFrame() const { return frame_.get(); }
    bool isFrameDisplayed(SpriteFrame* frame) const { return frame && frame_.get() == frame; }

    void setFlipX(bool flip) { flipX_ = flip; }
    bool isFlipX() const { return flipX_; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipY() const { return flipY_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& blendFunc() const { return blend_; }
    // The program the sprite draws with (retained); null gives back the default,
    // the shader cache's "ShaderPositionTextureColor".
    void setShaderProgram(ShaderProgram* program) { program_ = program; }
    ShaderProgram* shaderProgram() const;

    void draw(RenderContext& context) override;

protected:
    // The textured quad with a chosen blend function (a subclass may draw it twice).
    void drawQuad(RenderContext& context, const BlendFunc& blend);

private:
    void logOnce(const char* what);
    RefPtr<Texture> texture_;
    RefPtr<SpriteFrame> frame_;
    Rect rect_;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendFunc blend_;
    RefPtr<ShaderProgram> program_;
    bool loggedNoDraw_ = false;
};

}  // namespace kite
