/*
 * Checks the blending arithmetic at two levels. The first test calls Blending::blend on single
 * colours, so a wrong factor, mask or clamp shows without any drawing. The others draw sprites
 * into small render textures and read the bytes back, which adds the sprite's blend function, the
 * context's colour mask and what earlier passes left in the target. The order of passes matters
 * there, since some factors read the destination's alpha.
 */
#include "kite/render/Blending.h"

#include <gtest/gtest.h>

#include "PixelFixture.h"
#include "kite/base/Log.h"

using namespace kite;
using namespace qxtest;

class BlendingTest : public PixelTest {};

// Bytes worked out by hand: result = source x sf + destination x df, clamped, nearest byte of x 255.
TEST_F(BlendingTest, FactorsMasksAndClampingGiveTheBytesWorkedOutByHand) {
    // The source is in floats and the destination in bytes, as a sprite meets a stored pixel. In
    // the first row red is 1 x 0.5 = 127.5, rounded to 128, and alpha goes through the same
    // factors: 0.5 x 0.5 + 1 x 0.5 = 0.75, which is 191.
    struct Case {
        const char* why;
        Color4F source;
        Color4B destination;
        BlendFunc blend;
        ColorMask mask;
        Color4B expected;
    } cases[] = {
        {"normal: half red over opaque blue", Color4F(1, 0, 0, 0.5f), Color4B(0, 0, 255, 255),
         BlendFunc(kBlendSrcAlpha, kBlendOneMinusSrcAlpha), ColorMask(), Color4B(128, 0, 128, 191)},
        {"copy", Color4F(0.2f, 0.4f, 0.6f, 0.8f), Color4B(9, 9, 9, 9), BlendFunc(kBlendOne, kBlendZero), ColorMask(),
         Color4B(51, 102, 153, 204)},
        {"destination alpha 128 halves the colour", Color4F(1, 1, 1, 1), Color4B(10, 20, 30, 128),
         BlendFunc(kBlendDstAlpha, kBlendZero), ColorMask(), Color4B(128, 128, 128, 128)},
        {"saturate onto one with colour writes off changes alpha only", Color4F(1, 1, 1, 0.4f),
         Color4B(10, 20, 30, 100), BlendFunc(kBlendSrcAlphaSaturate, kBlendOne), ColorMask(false, false, false, true),
         Color4B(10, 20, 30, 202)},
        {"saturate: min(As, 1 - Ad) for colour, 1 for alpha", Color4F(1, 1, 1, 0.8f), Color4B(0, 0, 0, 128),
         BlendFunc(kBlendSrcAlphaSaturate, kBlendZero), ColorMask(), Color4B(127, 127, 127, 204)},
        {"one minus destination alpha", Color4F(1, 0, 0, 1), Color4B(0, 0, 0, 64),
         BlendFunc(kBlendOneMinusDstAlpha, kBlendOne), ColorMask(), Color4B(191, 0, 0, 255)},
        {"sums are clamped", Color4F(1, 1, 1, 1), Color4B(200, 200, 200, 200), BlendFunc(kBlendOne, kBlendOne),
         ColorMask(), Color4B(255, 255, 255, 255)},
        {"sources beyond 0..1 are clamped first", Color4F(2, -1, 0.5f, 1), Color4B(0, 0, 0, 0),
         BlendFunc(kBlendOne, kBlendZero), ColorMask(), Color4B(255, 0, 128, 255)},
        {"a masked channel keeps the destination", Color4F(1, 1, 1, 1), Color4B(1, 2, 3, 4),
         BlendFunc(kBlendOne, kBlendZero), ColorMask(true, false, true, false), Color4B(255, 2, 255, 4)},
    };
    for (const Case& c : cases) {
        // Names the row in a failure, as all rows share one assertion.
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Blending::blend(c.source, c.destination, c.blend, c.mask), c.expected);
    }
}

TEST_F(BlendingTest, AnUnsupportedFactorDrawsNothingWithOneLogLine) {
    RenderTexture* rt = RenderTexture::create(2, 2);
    rt->clear(0, 0, 1, 1);
    // Scaled by 2 the red texel covers the whole 2 x 2 target, so a blue pixel afterwards means
    // that nothing was drawn.
    Sprite* s = sprite(texture(1, 1, {kRed}), Point(1, 1), BlendFunc(0x0306 /* destination colour */, kBlendZero));
    s->setScale(2);
    // Opened after the sprite is set up, so the one line counted comes from drawing and not from
    // setting the blend function.
    LogCapture log;
    drawInto(rt, s);
    EXPECT_EQ(log.count(), 1u);
    EXPECT_TRUE(log.hasFragment("not supported"));
    EXPECT_EQ(rt->texture()->pixelAt(0, 0), kBlue);
    // Here the source factor is a supported one and the destination factor is not: either is
    // enough to refuse the pair.
    EXPECT_FALSE(Blending::isSupported(BlendFunc(kBlendOne, 0x0301)));
}

// The two uses of the shared helpers: a mask keeps a sprite's shape (one-zero, then
// destination-alpha-zero), and a second pass writes alpha only.
TEST_F(BlendingTest, AMaskPassKeepsTheSpriteInTheMasksShapeAndAnAlphaOnlyPassLeavesTheColour) {
    RenderTexture* rt = RenderTexture::create(2, 1);
    // The mask: opaque on the left, half on the right.
    drawInto(rt, sprite(texture(2, 1, {Color4B(0, 0, 0, 255), Color4B(0, 0, 0, 128)}), Point(1, 0.5f), kCopy));
    // Reads the alpha left by the mask, so it has to come second. White x 255/255 stays white on
    // the left; white x 128/255 gives 128 in all four channels on the right.
    drawInto(rt, sprite(texture(2, 1, {kWhite, kWhite}), Point(1, 0.5f), BlendFunc(kBlendDstAlpha, kBlendZero)));
    EXPECT_EQ(rt->texture()->pixelAt(0, 0), kWhite);
    EXPECT_EQ(rt->texture()->pixelAt(1, 0), Color4B(128, 128, 128, 128));

    struct AlphaPass : Sprite {
        void draw(RenderContext& context) override {
            drawQuad(context, blendFunc());
            // From here only alpha is written. With the saturate factor alpha counts fully, so the
            // second quad adds the source's 0.4 to it.
            context.setColorMask(false, false, false, true);
            drawQuad(context, BlendFunc(kBlendSrcAlphaSaturate, kBlendOne));
            // The context is shared by whatever is drawn next, so the mask has to be opened again;
            // otherwise later sprites would lose their colour.
            context.setColorMask(true, true, true, true);
        }
    };
    RenderTexture* dark = RenderTexture::create(1, 1);
    dark->clear(0, 0, 0, 0.7f);
    AlphaPass* pass = new AlphaPass();
    pass->initWithTexture(texture(1, 1, {Color4B(255, 0, 0, 102)}));
    // The pass is made with new, so it gives its first reference to the pool itself; the fixture's
    // leak check is on.
    pass->autorelease();
    pass->setPosition(0.5f, 0.5f);
    drawInto(dark, pass);
    // Normal: r = 0.4 + 0 = 102, alpha = 0.4 x 0.4 + 0.698 x 0.6 = 0.579 (148); then alpha only: + 0.4 = 250.
    EXPECT_EQ(dark->texture()->pixelAt(0, 0), Color4B(102, 0, 0, 250));
    dark->begin();
    // Asks the context itself whether the pass left the mask as it found it.
    EXPECT_EQ(RenderContext::current().colorMask(), ColorMask());
    dark->end();
}
