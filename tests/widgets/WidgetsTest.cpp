// The small widgets: the grey sprite, the member-keeping window, the darkened
// screen bake and the table cell.
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

#include "EngineFixture.h"
#include "QX_CcbAutoMemberWnd.h"
#include "QX_RenderLayer.h"
#include "QX_RenderSprite.h"
#include "QX_TableCell.h"
#include "WZGraySprite.h"
#include "kite/layout/LayoutRegistry.h"
#include "kite/render/Image.h"
#include "kite/render/RenderTexture.h"
#include "kite/render/SpriteFrame.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/render/TextureCache.h"
#include "kite/render/TtfLabel.h"

namespace {

using kite::Color4B;
using kite::LayoutNodeDesc;
using kite::LayoutNodeKind;

// Shared helpers for the tests below: build textures small enough that their texels can be
// predicted, draw one sprite off screen, and compare what is read back.
class Widgets : public qxtest::FramePumpTest {
protected:
    // Packs the pixels as r, g, b, a bytes in the order given, so the list must hold w * h
    // entries: 4 x 1 needs four colours, 16 bytes.
    static kite::Texture* texture(int w, int h, std::vector<Color4B> pixels) {
        std::vector<unsigned char> bytes;
        for (const Color4B& c : pixels) bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
        return kite::Texture::createWithRgba(bytes.data(), bytes.size(), w, h, kite::Size(float(w), float(h)));
    }
    // The sprite drawn alone with blending (one, zero) into a render texture of its size.
    static kite::Image drawn(kite::Sprite* sprite) {
        const kite::Size s = sprite->contentSize();
        kite::RefPtr<kite::RenderTexture> rt = kite::RenderTexture::create(int(s.width), int(s.height));
        // Source times one plus destination times zero replaces what was there, so a texel of
        // alpha 128 reads back as 128 instead of mixed. The sprite keeps this blend function and
        // the position set next.
        sprite->setBlendFunc(kite::BlendFunc(kite::kBlendOne, kite::kBlendZero));
        sprite->setPosition(s.width / 2, s.height / 2);
        rt->begin();
        sprite->visit(kite::RenderContext::current());
        rt->end();
        return rt->readPixels();
    }
    // Colour channels may be off by one, because luma is fractional (0.587 * 255 = 149.7) and may
    // round either way. Alpha must match exactly.
    static bool near(const Color4B& a, const Color4B& b) {
        return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1 && a.a == b.a;
    }
    static kite::SpriteFrame* primaries() {
        kite::Texture* t = texture(4, 1, {Color4B(255, 0, 0, 255), Color4B(0, 255, 0, 255), Color4B(0, 0, 255, 255),
                                          Color4B(0, 255, 0, 128)});
        kite::SpriteFrame* f = kite::SpriteFrame::createWithTexture(t);
        // The cache is what lets a test create a sprite by the name "primaries.png" alone.
        kite::SpriteFrameCache::getInstance()->addSpriteFrame(f, "primaries.png");
        return f;
    }
};

TEST_F(Widgets, AGreySpriteShowsTheLumaOfEachTexelWithItsAlpha) {
    WZGraySprite* grey = WZGraySprite::createWithSpriteFrame(primaries());
    ASSERT_NE(grey, nullptr);
    EXPECT_TRUE(grey->isGray());
    kite::Image pixels = drawn(grey);
    struct Case {
        int x;
        Color4B want;
    } cases[] = {
        {0, Color4B(76, 76, 76, 255)},     // red at 0.299
        {1, Color4B(150, 150, 150, 255)},  // green at 0.587
        {2, Color4B(29, 29, 29, 255)},     // blue at 0.114
        {3, Color4B(150, 150, 150, 128)},  // the texel's alpha stays
    };
    for (const Case& c : cases) EXPECT_TRUE(near(pixels.pixelAt(c.x, 0), c.want)) << c.x;
    ASSERT_NE(WZGraySprite::grayProgram(), nullptr);
    // The attribute slots are pinned at position 0, colour 1, texture coordinate 2; reordering
    // them in the program fails here.
    EXPECT_EQ(WZGraySprite::grayProgram()->attributeIndex("a_position"), 0);
    EXPECT_EQ(WZGraySprite::grayProgram()->attributeIndex("a_color"), 1);
    EXPECT_EQ(WZGraySprite::grayProgram()->attributeIndex("a_texCoord"), 2);
    EXPECT_TRUE(WZGraySprite::normalProgram()->isLinked());
}

TEST_F(Widgets, GreyOffShowsTheColoursAndBackOnEqualsANewGreySprite) {
    // Called for its side effect: the frame must be in the cache before it is looked up by name.
    primaries();
    WZGraySprite* toggled = WZGraySprite::createWithSpriteFrameName("primaries.png");
    ASSERT_NE(toggled, nullptr);
    toggled->setGray(false);
    EXPECT_FALSE(toggled->isGray());
    kite::Image normal = drawn(toggled);
    // With grey off the texel must come through unchanged, so this is an exact comparison without
    // the tolerance of the luma checks.
    EXPECT_EQ(normal.pixelAt(0, 0), Color4B(255, 0, 0, 255));
    EXPECT_EQ(normal.pixelAt(1, 0), Color4B(0, 255, 0, 255));
    toggled->setGray(true);
    kite::Image again = drawn(toggled);
    kite::Image fresh = drawn(WZGraySprite::createWithSpriteFrameName("primaries.png"));
    // Whole pixel buffers are compared, so anything left over from the time with grey off would
    // show, in alpha too.
    EXPECT_EQ(again.data(), fresh.data());
    // A null frame and an unknown frame name both give a null sprite.
    EXPECT_EQ(WZGraySprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(WZGraySprite::createWithSpriteFrameName("none.png"), nullptr);
}

class MemberWindow : public Widgets {
protected:
    // Must run before a window is created from this path. Two children share the name "m_icon",
    // the Sprite before the plain Node, so a lookup reveals by its type which one it returned.
    static void registerLayout() {
        LayoutNodeDesc root = LayoutNodeDesc::make(LayoutNodeKind::Layer);
        root.add(LayoutNodeDesc::make(LayoutNodeKind::TtfLabel, "m_title"))
            .add(LayoutNodeDesc::make(LayoutNodeKind::Sprite, "m_icon"))
            .add(LayoutNodeDesc::make(LayoutNodeKind::Node, "m_icon"))
            .add(LayoutNodeDesc::make(LayoutNodeKind::Node, "tutorial_1"));
        kite::LayoutDocument doc;
        doc.root = root;
        kite::LayoutRegistry::getInstance()->registerLayout("res/race_history.ccbi", doc);
    }
};

TEST_F(MemberWindow, MembersAreFoundByNameTheFirstOfANameCounting) {
    registerLayout();
    QX_CcbAutoMemberWnd* window = QX_CcbAutoMemberWnd::create("res/race_history.ccbi");
    ASSERT_NE(window, nullptr);
    // Both "m_icon" nodes are counted: members are recorded per node, not per name.
    EXPECT_EQ(window->members().size(), 4u);
    // A tutorial-named member is recorded like any other and not taken: it keeps its
    // place and no tutorial tick runs for it.
    kite::Node* tutorial = (*window)["tutorial_1"];
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->zOrder(), 0);
    EXPECT_FALSE(window->hasTutorialMembers());
    // The false result means the member was not taken, yet it is recorded: the count goes from 4
    // to 5.
    EXPECT_FALSE(window->onAssignMember(window, "m_more", kite::Node::create()));
    EXPECT_EQ(window->members().size(), 5u);
    // A null name, or a target other than the window itself, records nothing, so the count stays
    // at 5.
    EXPECT_FALSE(window->onAssignMember(window, nullptr, kite::Node::create()));
    EXPECT_FALSE(window->onAssignMember(kite::Node::create(), "m_other", kite::Node::create()));
    EXPECT_EQ(window->members().size(), 5u);
    EXPECT_NE(dynamic_cast<kite::TtfLabel*>((*window)["m_title"]), nullptr);
    // The cast succeeds for the first "m_icon"; the second is a plain Node and would give null.
    EXPECT_NE(dynamic_cast<kite::Sprite*>((*window)["m_icon"]), nullptr);
    EXPECT_EQ((*window)["m_none"], nullptr);
    EXPECT_EQ((*window)[nullptr], nullptr);
    EXPECT_EQ(QX_CcbAutoMemberWnd::create("res/missing.ccbi"), nullptr);
}

TEST_F(MemberWindow, DestructionRemovesOnlyLiveParentedMembers) {
    registerLayout();
    // This reference outlives the window, so the label can still be inspected after the window is
    // gone.
    kite::RefPtr<kite::Node> kept;
    kite::RefPtr<kite::Node> elsewhere = kite::Node::create();
    scene()->addChild(elsewhere.get());
    {
        kite::RefPtr<QX_CcbAutoMemberWnd> window = QX_CcbAutoMemberWnd::create("res/race_history.ccbi");
        ASSERT_TRUE(window);
        kept = (*window)["m_title"];
        // A member moved out of the layout leaves its new parent with the window.
        kite::RefPtr<kite::Node> moved = (*window)["m_icon"];
        // The local reference keeps the node alive between leaving the old parent and joining the
        // new one.
        moved->removeFromParent();
        elsewhere->addChild(moved.get());
        // Drains the pool while the window is still held here, so that leaving the block is what
        // destroys it.
        kite::AutoreleasePool::drain();
    }
    kite::AutoreleasePool::drain();
    // The moved icon was the sole child here, so zero shows that the window detached it from a
    // parent outside its own layout.
    EXPECT_EQ(elsewhere->childCount(), 0u);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->parent(), nullptr);
}

TEST_F(Widgets, TableCellTouchesIncludeTheEdges) {
    QX_TableCell* cell = QX_TableCell::create();
    ASSERT_NE(cell, nullptr);
    cell->setContentSize(kite::Size(100, 50));
    cell->setPosition(10, 20);
    scene()->addChild(cell);
    // The cell spans x 10 to 110 and y 20 to 70 with both ends inside: (110, 70) hits, while (111,
    // 70) and (110, 71) miss by one.
    struct Case {
        kite::Point p;
        bool in;
    } cases[] = {{{10, 20}, true},  {{110, 70}, true}, {{9, 20}, false},
                 {{10, 19}, false}, {{111, 70}, false}, {{110, 71}, false}};
    for (const Case& c : cases) EXPECT_EQ(cell->checkInTouch(c.p), c.in) << c.p.x << "," << c.p.y;
    EXPECT_TRUE(cell->getIsTouchEnable());
    cell->setIsTouchEnable(false);
    EXPECT_FALSE(cell->getIsTouchEnable());
    // The three row operations leave the cell as it was: its flag, its tree, its place and its touch area.
    const size_t children = cell->childCount();
    // Runs with touch already disabled, so an operation that switched it back on would be caught.
    for (void (QX_TableCell::*op)() : {&QX_TableCell::activate, &QX_TableCell::selected, &QX_TableCell::unselected}) {
        (cell->*op)();
        EXPECT_FALSE(cell->getIsTouchEnable());
        EXPECT_EQ(cell->childCount(), children);
        EXPECT_TRUE(cell->isVisible());
        EXPECT_EQ(cell->parent(), scene());
        EXPECT_FLOAT_EQ(cell->position().x, 10.0f);
        EXPECT_FLOAT_EQ(cell->contentSize().width, 100.0f);
        // The hit test is pure geometry: it still answers true although the cell's touch flag is
        // off.
        EXPECT_TRUE(cell->checkInTouch(kite::Point(110, 70)));
        EXPECT_FALSE(cell->checkInTouch(kite::Point(111, 70)));
    }
}

TEST_F(Widgets, TheDarkScreenBakeIsSeventyPercentBlackWhereNothingIsDrawnAndFlipped) {
    kite::TextureCache::getInstance()->addTexture("boss.png", texture(2, 2, std::vector<Color4B>(4, Color4B(255, 0, 0, 255))));
    kite::Sprite* target = kite::Sprite::create();
    // The point (1, 2) does not shift the picture inside the bake, which stays centred on (320,
    // 480).
    QX_RenderLayer::setFileAndPos(target, "boss.png", kite::Point(1, 2), 2.0f);
    ASSERT_NE(target->texture(), nullptr);
    EXPECT_EQ(target->texture()->pixelsWide(), 640);
    EXPECT_EQ(target->texture()->pixelsHigh(), 960);
    EXPECT_TRUE(target->isFlipY());
    EXPECT_EQ(target->blendFunc(), kite::BlendFunc());
    const kite::Texture* t = target->texture();
    // 70% of 255 is 178.5, stored as 178. The two opposite corners stand for the area without a
    // picture.
    EXPECT_EQ(t->pixelAt(0, 0), Color4B(0, 0, 0, 178));
    EXPECT_EQ(t->pixelAt(639, 959), Color4B(0, 0, 0, 178));
    // The picture, scaled by 2, covers the centre 4 x 4.
    EXPECT_EQ(t->pixelAt(318, 478), Color4B(255, 0, 0, 255));
    EXPECT_EQ(t->pixelAt(321, 481), Color4B(255, 0, 0, 255));
    // One texel past the right edge: the 4 x 4 picture covers x 318 to 321.
    EXPECT_EQ(t->pixelAt(322, 481), Color4B(0, 0, 0, 178));

    kite::Sprite* dark = kite::Sprite::create();
    // A missing picture still yields the dark bake, even at the centre, whereas creating a
    // QX_RenderSprite from a missing file gives null.
    QX_RenderLayer::setFileAndPos(dark, "missing.png", kite::Point(), 1.0f);
    ASSERT_NE(dark->texture(), nullptr);
    EXPECT_EQ(dark->texture()->pixelAt(320, 480), Color4B(0, 0, 0, 178));
    EXPECT_EQ(QX_RenderSprite::create("missing.png"), nullptr);
    EXPECT_NE(QX_RenderSprite::create("boss.png"), nullptr);
    // A null target must simply return; there is nothing to assert afterwards.
    QX_RenderLayer::setFileAndPos(nullptr, "boss.png", kite::Point(), 1.0f);
}

TEST_F(Widgets, TheRenderSpriteDrawsAgainIntoTheAlphaChannelOnly) {
    kite::TextureCache::getInstance()->addTexture("half.png", texture(1, 1, {Color4B(0, 0, 255, 128)}));
    QX_RenderSprite* sprite = QX_RenderSprite::create("half.png");
    ASSERT_NE(sprite, nullptr);
    kite::RefPtr<kite::RenderTexture> rt = kite::RenderTexture::create(1, 1);
    // Red with zero alpha makes both passes measurable. It is cleared before begin(), which keeps
    // the contents: half of this red is expected in the result.
    rt->clear(1, 0, 0, 0);
    sprite->setPosition(0.5f, 0.5f);
    rt->begin();
    sprite->visit(kite::RenderContext::current());
    // Checked before end() because the mask belongs to the shared context: left at alpha only, it
    // would suppress the colour of whatever is drawn next.
    EXPECT_EQ(kite::RenderContext::current().colorMask(), kite::ColorMask());  // colour writes back on
    rt->end();
    // Normal blending gives (127, 0, 128, 64); the second pass adds the source alpha (128) to alpha only.
    Color4B p = rt->readPixels().pixelAt(0, 0);
    EXPECT_NEAR(p.r, 127, 1);
    EXPECT_EQ(p.g, 0);
    EXPECT_NEAR(p.b, 128, 1);
    // The first pass leaves 128 * 128 / 255, about 64, and the second adds 128, giving 192. Red
    // and blue above keep their first-pass values.
    EXPECT_NEAR(p.a, 192, 1);
}

}  // namespace
