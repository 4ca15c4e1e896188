/*
 * Checks shader programs by drawing pictures one pixel high and reading the pixels back. A program
 * here is two source strings, named attribute bindings and a C++ function that turns vertex colour
 * and texel into a pixel; the strings are simply recorded, while the function decides the colour.
 * Bindings are added before link(), and a sprite draws with its program only once linking has
 * succeeded. The last test turns to the shared cache that gives sprites their default program, and
 * to who keeps a program alive.
 */
#include "kite/render/ShaderProgram.h"

#include <gtest/gtest.h>

#include "PixelFixture.h"
#include "kite/base/Log.h"
#include "kite/render/ShaderCache.h"

using namespace kite;
using namespace qxtest;

namespace {

// The small widgets' grey program: NTSC luma of the texel, its alpha kept, times the vertex colour.
ShaderProgram* greyProgram() {
    ShaderProgram* p = ShaderProgram::create("vertex: position-texture-colour", "fragment: grey",
                                             [](const Color4F& v, const Color4F& t) {
                                                 // The weights add up to 1, so white keeps its full
                                                 // brightness. Pure green gives 0.587 * 255 = 149.7,
                                                 // read back as 150: the result is rounded, not cut.
                                                 const float g = t.r * 0.299f + t.g * 0.587f + t.b * 0.114f;
                                                 return v * Color4F(g, g, g, t.a);
                                             });
    p->addAttribute("a_position", 0);
    p->addAttribute("a_color", 1);
    p->addAttribute("a_texCoord", 2);
    p->link();
    p->updateUniforms();
    return p;
}

}  // namespace

class ShaderProgramTest : public PixelTest {};

TEST_F(ShaderProgramTest, TheGreyProgramGivesTheLumaOfRedGreenAndBlueWithTheirAlpha) {
    RenderTexture* rt = RenderTexture::create(3, 1);
    // Centred at 1.5 in a target 3 wide, each texel covers exactly one pixel, so neighbours do not
    // mix.
    Sprite* s = sprite(texture(3, 1, {Color4B(255, 0, 0, 200), Color4B(0, 255, 0, 255), Color4B(0, 0, 255, 77)}),
                       Point(1.5f, 0.5f), kCopy);
    s->setShaderProgram(greyProgram());
    drawInto(rt, s);
    EXPECT_EQ(rt->texture()->pixelAt(0, 0), Color4B(76, 76, 76, 200));
    EXPECT_EQ(rt->texture()->pixelAt(1, 0), Color4B(150, 150, 150, 255));
    EXPECT_EQ(rt->texture()->pixelAt(2, 0), Color4B(29, 29, 29, 77));

    // Back to the default program: the texel times the sprite's colour and opacity.
    s->setShaderProgram(nullptr);
    s->setColor(Color3B(255, 128, 0));
    s->setOpacity(128);
    drawInto(rt, s);
    // Opacity scales the texel's own alpha: 200 * 128 / 255 = 100.4, stored as 100.
    EXPECT_EQ(rt->texture()->pixelAt(0, 0), Color4B(255, 0, 0, 100));
    EXPECT_EQ(rt->texture()->pixelAt(1, 0), Color4B(0, 128, 0, 128));
}

TEST_F(ShaderProgramTest, ProgramsRecordSourcesAndBindingsAndLinkOnlyWithAFragmentFunction) {
    ShaderProgram* p = ShaderProgram::create();
    p->setSources("v", "f");
    p->addAttribute("a_position", 0);
    p->addAttribute("a_color", 5);
    p->addAttribute("a_color", 1);  // a later binding of a name replaces it
    EXPECT_EQ(p->vertexSource(), "v");
    EXPECT_EQ(p->fragmentSource(), "f");
    EXPECT_EQ(p->attributes().size(), 2u);
    EXPECT_EQ(p->attributeIndex("a_color"), 1);
    EXPECT_EQ(p->attributeIndex("a_texCoord"), -1);
    {
        // The inner scope ends this capture before the drawing below starts its own, which can
        // then expect exactly one message.
        LogCapture log;
        EXPECT_FALSE(p->link());
        EXPECT_TRUE(log.hasFragment("no fragment function"));
    }
    EXPECT_FALSE(p->isLinked());

    // A sprite with an unlinked program draws nothing (logged once).
    RenderTexture* rt = RenderTexture::create(1, 1);
    Sprite* s = sprite(texture(1, 1, {kRed}), Point(0.5f, 0.5f), kCopy);
    s->setShaderProgram(p);
    EXPECT_EQ(s->shaderProgram(), p);
    LogCapture log;
    drawInto(rt, s);
    drawInto(rt, s);
    EXPECT_EQ(log.count(), 1u);
    EXPECT_EQ(rt->texture()->pixelAt(0, 0), kClear);

    p->setFragmentFunction([](const Color4F&, const Color4F&) { return Color4F(0, 0, 1, 1); });
    EXPECT_TRUE(p->link());
    // The sprite still holds the same program, so linking it later is enough; it need not be set
    // again.
    drawInto(rt, s);
    EXPECT_EQ(rt->texture()->pixelAt(0, 0), kBlue);
}

TEST_F(ShaderProgramTest, EverySpriteDefaultsToTheCachedPositionTextureColourProgram) {
    ShaderCache* cache = ShaderCache::getInstance();
    ShaderProgram* builtIn = cache->programForKey("ShaderPositionTextureColor");
    ASSERT_NE(builtIn, nullptr);
    EXPECT_TRUE(builtIn->isLinked());
    EXPECT_EQ(builtIn->attributeIndex("a_texCoord"), 2);
    EXPECT_EQ(cache->programForKey("nothing"), nullptr);
    EXPECT_EQ(Sprite::create()->shaderProgram(), builtIn);

    // A program the sprite took stays with it when the cache lets go.
    ShaderProgram* grey = greyProgram();
    cache->addProgram(grey, "grey");
    EXPECT_EQ(cache->programForKey("grey"), grey);
    // The RefPtr carries the sprite over the drain, which gives up the pool's references. Once the
    // cache entry is removed too, the sprite's own reference has to keep the program alive.
    RefPtr<Sprite> s(Sprite::create());
    s->setShaderProgram(grey);
    AutoreleasePool::drain();
    cache->removeProgram("grey");
    EXPECT_EQ(s->shaderProgram()->fragmentSource(), "fragment: grey");
}
