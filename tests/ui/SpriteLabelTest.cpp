/*
 * Checks what sprites, stretched sprites, progress timers and labels report about themselves after
 * they are created and changed. Images and frames are first registered with a name and a size,
 * then the objects are built from those names and their sizes, colours and texts are read back.
 * Creation from unknown names or unusable arguments is expected to return null.
 */
#include "kite/render/Sprite.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "kite/base/Log.h"
#include "kite/render/CharMapLabel.h"
#include "kite/render/NineSliceSprite.h"
#include "kite/render/ProgressTimer.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/render/TextureCache.h"
#include "kite/render/TtfLabel.h"
#include "kite/testing/EngineTestHooks.h"

using namespace kite;

class SpriteLabelTest : public UiTest {};

TEST_F(SpriteLabelTest, SpritesFromFilesFramesAndTextures) {
    TextureCache::getInstance()->registerImageSize("bg.png", Size(64, 32));
    Sprite* s = Sprite::create("bg.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->contentSize(), Size(64, 32));
    EXPECT_EQ(s->textureRect(), Rect(0, 0, 64, 32));
    EXPECT_EQ(s->anchor(), Point(0.5f, 0.5f));
    // Cutting the texture rectangle also narrows the node from 64 to 20, so code that lays out by
    // content size sees the cut.
    s->setTextureRect(Rect(0, 0, 20, 32));  // a bar cut
    EXPECT_EQ(s->contentSize(), Size(20, 32));

    SpriteFrame* f = kite::EngineTestHooks::addFrame("icon.png", Size(40, 44));
    Sprite* byName = Sprite::createWithSpriteFrameName("icon.png");
    ASSERT_NE(byName, nullptr);
    EXPECT_TRUE(byName->isFrameDisplayed(f));
    EXPECT_EQ(byName->contentSize(), Size(40, 44));

    // Must exist before the failing calls, since it collects what they log.
    LogCapture cap;
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);
    // The name bg.png is known as an image but not as a frame, so this fails although creating a
    // sprite from the file worked.
    EXPECT_EQ(Sprite::createWithSpriteFrameName("bg.png"), nullptr);  // a frame name never opens a file
    EXPECT_TRUE(cap.hasFragment("no sprite frame named bg.png"));
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
}

TEST_F(SpriteLabelTest, NineSliceStretchesAndProgressTimersPassTheirColourOn) {
    kite::EngineTestHooks::addFrame("box.png", Size(30, 30));
    NineSliceSprite* n = NineSliceSprite::createWithSpriteFrameName("box.png");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->contentSize(), Size(30, 30));
    // Stretching changes the content size and the preferred size; the original size keeps the
    // frame's own 30 x 30.
    n->setContentSize(Size(300, 90));
    EXPECT_EQ(n->preferredSize(), Size(300, 90));
    EXPECT_EQ(n->originalSize(), Size(30, 30));
    n->setSpriteFrame(kite::EngineTestHooks::addFrame("box2.png", Size(10, 10)));
    EXPECT_EQ(n->contentSize(), Size(300, 90));  // a chosen size stays

    Sprite* bar = Sprite::createWithSpriteFrameName("box.png");
    ProgressTimer* p = ProgressTimer::create(bar);
    ASSERT_NE(p, nullptr);
    p->setType(ProgressTimerType::Bar);
    p->setMidpoint(Point(0, 1));
    p->setBarChangeRate(Point(1, 0));
    // Percentages are held within 0 to 100: the last value set here, 150, reads back as 100, and
    // the -1 below as 0.
    for (float in : {-5.0f, 42.5f, 150.0f}) p->setPercentage(in);
    EXPECT_EQ(p->percentage(), 100.0f);
    p->setPercentage(-1);
    EXPECT_EQ(p->percentage(), 0.0f);
    p->setColor(Color3B(50, 50, 50));
    // The colour set on the timer reaches the sprite it draws with, and the timer takes its size
    // from that sprite too.
    EXPECT_EQ(bar->color(), Color3B(50, 50, 50));
    EXPECT_EQ(p->contentSize(), Size(30, 30));
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

TEST_F(SpriteLabelTest, LabelsReadBackTheirTextFontAndMeasuredSize) {
    TtfLabel* l = TtfLabel::create("abcd", "Helvetica", 20);
    ASSERT_NE(l, nullptr);
    EXPECT_STREQ(l->string(), "abcd");
    EXPECT_STREQ(l->fontName(), "Helvetica");
    EXPECT_EQ(l->fontSize(), 20);
    // Four Latin letters at size 20 measure 10 each, 40 in all. The two Chinese characters below
    // measure 20 each and come to the same width.
    EXPECT_EQ(l->contentSize(), Size(40, 20));
    l->setString("中文");
    EXPECT_EQ(l->contentSize(), Size(40, 20));
    // A width of 25 has room for one character of 20, so the text takes two lines of 20 and
    // becomes 40 high. The height of 0 sets no limit.
    l->setDimensions(Size(25, 0));  // wraps: 中 | 文
    EXPECT_EQ(l->contentSize(), Size(25, 40));
    l->setColor(Color3B(255, 0, 0));
    EXPECT_EQ(l->color(), Color3B(255, 0, 0));

    TextLabel* any = CharMapLabel::create("123", "num_02.png", 16, 22, '0');
    ASSERT_NE(any, nullptr);
    // The caption is copied into a string first, so the text being appended to is separate from
    // the label's own while setString replaces it.
    any->setString(std::string(any->string()).append("/9").c_str());  // read the caption and append
    EXPECT_STREQ(any->string(), "123/9");
    // Five characters of 16 make 80. The slash comes just before '0', the first character of the
    // map, and still takes up a full cell.
    EXPECT_EQ(dynamic_cast<Node*>(any)->contentSize(), Size(80, 22));
    // A character width of 0 is refused.
    EXPECT_EQ(CharMapLabel::create("1", "x.png", 0, 22, '0'), nullptr);
}
