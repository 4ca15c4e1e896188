// Helpers of the pixel tests: small RGBA textures built in code, and sprites drawn into render textures.
#pragma once

#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "EngineFixture.h"
#include "kite/base/Geometry.h"
#include "kite/render/RenderTexture.h"
#include "kite/render/Sprite.h"
#include "kite/render/Texture.h"
#include "kite/scene/RenderContext.h"

namespace kite {
inline std::ostream& operator<<(std::ostream& os, const Color4B& c) {
    return os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace kite

namespace qxtest {

const kite::Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255),
    kWhite(255, 255, 255, 255), kClear(0, 0, 0, 0);

class PixelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        setLeakCheck(true);
    }
    // A w x h texture of the given pixels, rows from the top.
    static kite::Texture* texture(int w, int h, std::initializer_list<kite::Color4B> pixels) {
        std::vector<unsigned char> bytes;
        for (const kite::Color4B& c : pixels) bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
        return kite::Texture::createWithRgba(bytes.data(), bytes.size(), w, h, kite::Size(float(w), float(h)));
    }
    static kite::Sprite* sprite(kite::Texture* t, const kite::Point& at, const kite::BlendFunc& blend = kite::BlendFunc()) {
        kite::Sprite* s = kite::Sprite::createWithTexture(t);
        s->setPosition(at);
        s->setBlendFunc(blend);
        return s;
    }
    // Draws the node into the render texture (begin, visit, end).
    static void drawInto(kite::RenderTexture* rt, kite::Node* node) {
        rt->begin();
        node->visit(kite::RenderContext::current());
        rt->end();
    }
    static const kite::BlendFunc kCopy;
};

inline const kite::BlendFunc PixelTest::kCopy{kite::kBlendOne, kite::kBlendZero};

}  // namespace qxtest
