/*
 * Draws small sprites into render textures and compares exact bytes, to fix the rules of
 * off-screen drawing. begin() puts a target on the shared context's stack, visiting a node writes
 * to the top target, and end() takes it off. Pixels are read with row 0 at the bottom, while the
 * textures built here list their rows from the top, so many checks turn the row round. The rest
 * covers clipping, size limits, the life of a texture beyond its render texture, and plain image
 * copies.
 */
#include <gtest/gtest.h>

#include "PixelFixture.h"
#include "kite/base/Log.h"
#include "kite/render/Image.h"
#include "kite/render/SpriteFrame.h"
#include "kite/render/TextureCache.h"
#include "kite/scene/Scene.h"

using namespace kite;
using namespace qxtest;

class RenderTextureTest : public PixelTest {
protected:
    // Rows from the top: red, then blue.
    Texture* redOverBlue() { return texture(2, 2, {kRed, kRed, kBlue, kBlue}); }
};

TEST_F(RenderTextureTest, ClearAndReadBackAreBottomRowFirst) {
    RenderTexture* rt = RenderTexture::create(3, 2);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->contentSize(), Size(3, 2));
    // Column 2, row 1 is the last pixel of a 3 x 2 target; it is clear before anything is drawn.
    EXPECT_EQ(rt->texture()->pixelAt(2, 1), kClear);
    rt->clear(0, 0, 0, 0.7f);
    // The float 0.7f lies just under 0.7, so 255 times it stays just under 178.5 and the nearest
    // byte is 178.
    EXPECT_EQ(rt->texture()->pixelAt(0, 0), Color4B(0, 0, 0, 178));

    // A red top row drawn with (one, zero) is the picture's row 1: the drawing's top.
    RenderTexture* square = RenderTexture::create(2, 2);
    drawInto(square, sprite(redOverBlue(), Point(1, 1), kCopy));
    const Image back = square->readPixels();
    ASSERT_EQ(back.width(), 2);
    for (int x = 0; x < 2; ++x) {
        EXPECT_EQ(square->texture()->pixelAt(x, 1), kRed);
        EXPECT_EQ(square->texture()->pixelAt(x, 0), kBlue);
        EXPECT_EQ(back.pixelAt(x, 1), kRed);
        EXPECT_EQ(back.pixelAt(x, 0), kBlue);
    }
    // Its sprite is flipped, so it shows the drawing upright when drawn elsewhere.
    EXPECT_TRUE(square->getSprite()->isFlipY());
    EXPECT_EQ(square->getSprite()->parent(), square);
    RenderTexture* other = RenderTexture::create(2, 2);
    // Puts the centre of the 2 x 2 picture in the middle of the other target, so that it covers
    // all of it.
    square->setPosition(1, 1);
    drawInto(other, square);
    EXPECT_EQ(other->texture()->pixelAt(0, 1), kRed);
    EXPECT_EQ(other->texture()->pixelAt(0, 0), kBlue);
}

TEST_F(RenderTextureTest, QuadsFollowPositionAnchorScaleFlipsAndTheTextureRect) {
    Texture* four = texture(2, 2, {kRed, kGreen, kBlue, kWhite});  // top: red green; bottom: blue white
    // Each case draws the same four-coloured texture once. As every texel has its own colour, a
    // wrong flip, anchor or rect shows up as a wrong arrangement and not only as a missing pixel.
    struct Case {
        const char* why;
        int size;
        Point position;
        float scale;
        bool flipX, flipY;
        Rect rect;  // empty: the whole texture
        Point anchor;
        // The expected picture, rows from the top.
        std::vector<Color4B> rows;
    } cases[] = {
        {"plain", 2, Point(1, 1), 1, false, false, Rect(), Point(0.5f, 0.5f), {kRed, kGreen, kBlue, kWhite}},
        {"scale 2 gives 2 x 2 blocks", 4, Point(2, 2), 2, false, false, Rect(), Point(0.5f, 0.5f),
         {kRed, kRed, kGreen, kGreen, kRed, kRed, kGreen, kGreen, kBlue, kBlue, kWhite, kWhite, kBlue, kBlue, kWhite,
          kWhite}},
        {"flip x", 2, Point(1, 1), 1, true, false, Rect(), Point(0.5f, 0.5f), {kGreen, kRed, kWhite, kBlue}},
        {"flip y", 2, Point(1, 1), 1, false, true, Rect(), Point(0.5f, 0.5f), {kBlue, kWhite, kRed, kGreen}},
        {"anchor at the corner", 2, Point(0, 0), 1, false, false, Rect(), Point(0, 0), {kRed, kGreen, kBlue, kWhite}},
        {"texture rect: the right column", 2, Point(0.5f, 1), 1, false, false, Rect(1, 0, 1, 2), Point(0.5f, 0.5f),
         {kGreen, kClear, kWhite, kClear}},
        {"clipped at the bottom left", 2, Point(0, 0), 1, false, false, Rect(), Point(0.5f, 0.5f),
         {kClear, kClear, kGreen, kClear}},  // the pixel sees the quad's top right texel
        {"wholly outside", 2, Point(10, -10), 1, false, false, Rect(), Point(0.5f, 0.5f),
         {kClear, kClear, kClear, kClear}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new target for each case: pixels outside the quad are expected to be clear, so nothing
        // may remain from the case before.
        RenderTexture* rt = RenderTexture::create(c.size, c.size);
        Sprite* s = sprite(four, c.position, kCopy);
        // An empty rect has width 0 and leaves the sprite on its whole texture.
        if (c.rect.size.width > 0) s->setTextureRect(c.rect);
        s->setAnchor(c.anchor);
        s->setScale(c.scale);
        s->setFlipX(c.flipX);
        s->setFlipY(c.flipY);
        drawInto(rt, s);
        // Expected rows count from the top and pixelAt from the bottom: in a target of size 4, row
        // 0 is read at y = 3.
        for (int row = 0; row < c.size; ++row)
            for (int x = 0; x < c.size; ++x)
                EXPECT_EQ(rt->texture()->pixelAt(x, c.size - 1 - row), c.rows[size_t(row * c.size + x)])
                    << "at " << x << ", " << row << " from the top";
    }
}

TEST_F(RenderTextureTest, ASpriteDrawsWhereItStandsUnderTheVisitedNodeNotItsAncestors) {
    RenderTexture* rt = RenderTexture::create(4, 4);
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    Node* middle = Node::create();
    middle->setPosition(2, 0);
    parent->addChild(middle);
    Sprite* s = sprite(texture(1, 1, {kRed}), Point(0.5f, 0.5f), kCopy);
    middle->addChild(s);
    // Visiting starts at the node given. The sprite lands at 0.5, 0.5 although its ancestors would
    // add 102 and 100.
    drawInto(rt, s);  // its own position only
    EXPECT_EQ(rt->texture()->pixelAt(0, 0), kRed);
    // Now the sprite is at 2 + 0.5, so it fills pixel 2 and leaves pixel 3 clear.
    drawInto(rt, middle);  // the middle node's offset, not the parent's
    EXPECT_EQ(rt->texture()->pixelAt(2, 0), kRed);
    EXPECT_EQ(rt->texture()->pixelAt(3, 0), kClear);
    // Earlier draws stay in the target until it is cleared; the check below needs all 64 bytes to
    // be zero.
    rt->clear(0, 0, 0, 0);
    drawInto(rt, parent);  // far outside: clipped away
    EXPECT_EQ(rt->readPixels().data(), std::vector<unsigned char>(4 * 4 * 4, 0));

    // The same in a running scene, which does not move it either; hidden nodes draw nothing.
    Scene* scene = Scene::create();
    // Were the scene's offset added, the sprite would move from 3.5 to 4.5 and fall outside the 4
    // x 4 target.
    scene->setPosition(1, 1);
    Sprite* t = sprite(texture(1, 1, {kGreen}), Point(3.5f, 3.5f), kCopy);
    scene->addChild(t);
    drawInto(rt, t);
    EXPECT_EQ(rt->texture()->pixelAt(3, 3), kGreen);
    t->setVisible(false);
    rt->clear(0, 0, 0, 0);
    drawInto(rt, scene);
    EXPECT_EQ(rt->texture()->pixelAt(3, 3), kClear);
}

TEST_F(RenderTextureTest, TargetsNestAndUnmatchedEndsOnlyLog) {
    RenderTexture* outer = RenderTexture::create(1, 1);
    RenderTexture* inner = RenderTexture::create(1, 1);
    Sprite* red = sprite(texture(1, 1, {kRed}), Point(0.5f, 0.5f), kCopy);
    Sprite* blue = sprite(texture(1, 1, {kBlue}), Point(0.5f, 0.5f), kCopy);
    RenderContext& context = RenderContext::current();
    outer->begin();
    // The inner target is now on top, so blue goes there and not to the outer one.
    inner->begin();
    blue->visit(context);
    {
        LogCapture log;
        // Refused with a log line and without touching the stack: the inner target still has to be
        // ended, after which red reaches the outer one.
        outer->end();  // not the current target
        EXPECT_TRUE(log.hasFragment("without a matching begin"));
    }
    inner->end();
    red->visit(context);
    outer->end();
    EXPECT_EQ(outer->texture()->pixelAt(0, 0), kRed);
    EXPECT_EQ(inner->texture()->pixelAt(0, 0), kBlue);
    EXPECT_FALSE(context.hasTarget());
    LogCapture log;
    outer->end();
    EXPECT_EQ(log.count(), 1u);
    red->visit(context);  // no target: nothing happens

    // Released while begun: it leaves the stack and the one below is current again.
    outer->begin();
    {
        RenderTexture* doomed = new RenderTexture();
        ASSERT_TRUE(doomed->initWithSize(1, 1));
        doomed->begin();
        EXPECT_EQ(context.targetDepth(), 2u);
        // Drops the only reference while the target is still on the stack, so the stack must not
        // go on pointing to it.
        doomed->release();
    }
    EXPECT_EQ(context.targetDepth(), 1u);
    blue->visit(context);
    outer->end();
    // This pixel was red before; blue proves that drawing went back to the outer target.
    EXPECT_EQ(outer->texture()->pixelAt(0, 0), kBlue);
}

TEST_F(RenderTextureTest, SizesAndDrawablesOutsideTheRulesAreRefusedOrDrawNothing) {
    {
        LogCapture log;
        EXPECT_EQ(RenderTexture::create(0, 5), nullptr);
        EXPECT_EQ(RenderTexture::create(5, -1), nullptr);
        // 4096 is the longest side allowed, so 4097 is refused and 4096 accepted. The three log
        // lines belong to the three refusals.
        EXPECT_EQ(RenderTexture::create(4097, 1), nullptr);
        EXPECT_NE(RenderTexture::create(4096, 1), nullptr);
        EXPECT_EQ(log.count(), 3u);
    }
    // With the limit at 8 a side of 9 is enough to be refused, and the same limit holds for render
    // textures, textures and images.
    Image::setMaxSide(8);  // the test hook
    std::vector<unsigned char> nine(9 * 4, 255);
    EXPECT_EQ(RenderTexture::create(9, 1), nullptr);
    EXPECT_EQ(Texture::createWithRgba(nine.data(), nine.size(), 9, 1, Size(9, 1)), nullptr);
    EXPECT_TRUE(Image(9, 1).empty());
    // 8 pixels need 32 bytes and 36 are passed: surplus bytes are accepted.
    EXPECT_NE(Texture::createWithRgba(nine.data(), nine.size(), 8, 1, Size(8, 1)), nullptr);
    // Brings the limit back to 4096 and comes before the objects below are made, so that they
    // belong to the fresh engine.
    resetEngine();
    EXPECT_EQ(Image::maxSide(), 4096);

    RenderTexture* rt = RenderTexture::create(2, 2);
    // A picture file is a name and a size: it draws nothing.
    TextureCache::getInstance()->registerImageSize("icon.png", Size(2, 2));
    Sprite* file = Sprite::create("icon.png");
    ASSERT_NE(file, nullptr);
    file->setPosition(1, 1);
    drawInto(rt, file);
    EXPECT_EQ(rt->texture()->pixelAt(0, 0), kClear);
    // A test puts RGBA pixels under a file name instead.
    TextureCache::getInstance()->addTexture("pixels.png", redOverBlue());
    Sprite* shown = Sprite::create("pixels.png");
    ASSERT_NE(shown, nullptr);
    shown->setPosition(1, 1);
    shown->setBlendFunc(kCopy);
    drawInto(rt, shown);
    EXPECT_EQ(rt->texture()->pixelAt(0, 1), kRed);
    rt->clear(0, 0, 0, 0);
    // A rotated node and a rotated frame draw nothing, each logged once.
    Sprite* turned = sprite(redOverBlue(), Point(1, 1), kCopy);
    turned->setRotation(90);
    Sprite* framed = Sprite::createWithSpriteFrame(SpriteFrame::create(redOverBlue(), Rect(0, 0, 2, 2), true));
    framed->setPosition(1, 1);
    LogCapture log;
    // Drawn twice each, so that two lines in total mean one for each sprite and not one for each
    // draw.
    for (int i = 0; i < 2; ++i) {
        drawInto(rt, turned);
        drawInto(rt, framed);
    }
    EXPECT_EQ(log.count(), 2u);
    // A render texture visited into itself does not read what it writes.
    rt->setPosition(1, 1);
    drawInto(rt, rt);
    EXPECT_EQ(rt->readPixels().data(), std::vector<unsigned char>(2 * 2 * 4, 0));
    // Other kinds draw nothing.
    Node* plain = Node::create();
    plain->setContentSize(Size(2, 2));
    drawInto(rt, plain);
    EXPECT_EQ(rt->readPixels().data(), std::vector<unsigned char>(2 * 2 * 4, 0));
}

TEST_F(RenderTextureTest, ItsTextureOutlivesItInTheSpritesThatTookIt) {
    WeakRef<RenderTexture> weak;
    RefPtr<Sprite> shown;
    {
        RenderTexture* rt = RenderTexture::create(1, 1);
        weak = rt;
        rt->clear(1, 0, 0, 1);
        // The sprite takes its own hold on the texture, not on the render texture behind it.
        shown = Sprite::createWithTexture(rt->getSprite()->getTexture());
        // The texture keeps its bottom row first, so a sprite made from it by hand has to be
        // flipped, as the render texture's own sprite is.
        shown->setFlipY(true);
    }
    // The pool held the last reference to the render texture; once it is drained the weak
    // reference reads null, while the sprite still has the pixels.
    AutoreleasePool::drain();
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(shown->getTexture()->pixelAt(0, 0), kRed);
    RenderTexture* again = RenderTexture::create(1, 1);
    shown->setPosition(0.5f, 0.5f);
    drawInto(again, shown.get());
    EXPECT_EQ(again->texture()->pixelAt(0, 0), kRed);
    shown.reset();
}

TEST_F(RenderTextureTest, ImagesCopyClippedRectanglesAndMakeTextures) {
    Image src(3, 2);
    src.fill(kRed);
    src.setPixel(2, 1, kBlue);
    src.setPixel(9, 9, kBlue);  // outside: ignored
    EXPECT_EQ(src.pixelAt(2, 1), kBlue);
    EXPECT_EQ(src.pixelAt(-1, 0), kClear);
    Image dst(2, 2);
    // The copy starts at source column 1 and target column -1. Column 1 would land outside and is
    // dropped, column 2 lands at 0, and column 3 does not exist, so target column 1 stays clear.
    dst.copyRect(src, 1, 0, 5, 5, -1, 0);  // clipped on both sides
    EXPECT_EQ(dst.pixelAt(0, 0), kRed);   // source (2, 0)
    EXPECT_EQ(dst.pixelAt(0, 1), kBlue);  // source (2, 1)
    EXPECT_EQ(dst.pixelAt(1, 0), kClear);
    dst.copyRect(src, -5, -5, 2, 2, 0, 0);  // nothing of the source lies there
    EXPECT_EQ(dst.pixelAt(1, 1), kClear);
    Texture* t = Texture::createWithImage(src);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->contentSize(), Size(3, 2));
    EXPECT_EQ(t->pixelAt(2, 1), kBlue);
    // An empty image makes no texture, so callers have to expect null here.
    EXPECT_EQ(Texture::createWithImage(Image()), nullptr);
    // 3 x 2 pixels need 24 bytes and only 8 are announced, so the result is an empty image instead
    // of a read past the end.
    EXPECT_TRUE(Image::fromRgba(src.bytes(), 8, 3, 2).empty());
}
