// A sprite that can be switched to grey (locked boxes and passes).
//
// Two programs, both on the position-texture-colour vertex program with the
// attributes "a_position" 0, "a_color" 1 and "a_texCoord" 2: grey (the texel's
// NTSC luma, dot(rgb, (0.299, 0.587, 0.114)), times the vertex colour, with the
// texel's alpha) and normal (vertex colour times texel). A new sprite starts grey.
#pragma once

#include <string>

#include "kite/render/Sprite.h"

class WZGraySprite : public kite::Sprite {
public:
    static constexpr const char* kGrayKey = "WZGraySprite_gray";
    static constexpr const char* kNormalKey = "WZGraySprite_normal";

    // Null for a null frame or when init fails.
    static WZGraySprite* createWithSpriteFrame(kite::SpriteFrame* frame);
    static WZGraySprite* createWithSpriteFrameName(const std::string& name);

    bool initWithTexture(kite::Texture* texture) override;
    bool initWithSpriteFrame(kite::SpriteFrame* frame) override;
    void setGray(bool gray);
    bool isGray() const { return gray_; }
    void draw(kite::RenderContext& context) override;

    // The two programs (made once, kept in the shader cache).
    static kite::ShaderProgram* grayProgram();
    static kite::ShaderProgram* normalProgram();

private:
    bool gray_ = false;
};
