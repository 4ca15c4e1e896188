// The shared helpers' pictures, frames, colours and layout helpers.
#include <gtest/gtest.h>
#include <vector>

#include "HelperFixture.h"
#include "NSGameHelper.h"
#include "NSGameHelperViews.h"
#include "QX_LayerUnTouchable.h"
#include "QX_TitleMgr.h"
#include "QX_TitleTemplete.h"
#include "RichText.h"
#include "kite/base/Log.h"
#include "kite/layout/LayoutRegistry.h"
#include "kite/render/Image.h"
#include "kite/render/ProgressTimer.h"
#include "kite/render/RenderTexture.h"
#include "kite/render/Texture.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/ImageMenuItem.h"
#include "kite/ui/TableView.h"

using namespace NSGameHelper;

namespace {

// Checks the helpers that put pictures, frames, names and colours on nodes, and those that build
// or adjust layout parts. Most tests create bare nodes, call one helper and read the result back
// through shown(), which tells the name of the picture. Sprites are often reused between calls on
// purpose, so that a refused call can be seen to leave the earlier picture in place. Later tests
// cover star rows, progress bars, table reloading, text boxes and masking, where geometry or
// pixels are compared.
TEST_F(HelperTest, PetCardsShowTheRanksFormWithTheSuffix) {
    // The tens of the rank choose the form and the ones become the suffix: 13 shows form 2 with
    // +3, and 21 shows form 3 with +1. A round rank has no suffix. The rank frame changes with the
    // rank too, and at 21 it is back at the one used for 0.
    struct Case {
        unsigned short rank;
        const char* card;
        const char* name;
        const char* rankFrame;
    } cases[] = {
        {0, "card_1002_1.png", "名1002_1", "rank_a_2.png"},
        {13, "card_1002_2.png", "名1002_2+3", "rank_b_2.png"},
        {20, "card_1002_3.png", "名1002_3", "rank_c_2.png"},
        {21, "card_1002_3.png", "名1002_3+1", "rank_a_2.png"},
    };
    for (const Case& c : cases) {
        // New views for each rank keep a picture from the previous case from passing as this
        // one's.
        kite::Sprite* card = kite::Sprite::create();
        kite::Sprite* quality = kite::Sprite::create();
        kite::Sprite* rank = kite::Sprite::create();
        kite::TtfLabel* name = kite::TtfLabel::create("", "Helvetica", 20);
        ASSERT_TRUE(setMonsterCardDetailByTid(1002, c.rank, card, name, quality, rank));
        EXPECT_EQ(shown(card), c.card) << c.rank;
        EXPECT_STREQ(name->string(), c.name) << c.rank;
        EXPECT_EQ(name->color(), kite::Color3B(20, 0, 0));
        EXPECT_EQ(shown(quality), "card_frame_2.png");
        EXPECT_EQ(shown(rank), c.rankFrame) << c.rank;
    }
    // Every view may be left out; an unknown template or pet changes nothing.
    EXPECT_TRUE(setMonsterCardDetailByTid(1001, 0, nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(setMonsterCardDetailByTid(4242, 0, nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(setMonsterCardDetailByUid(77, nullptr, nullptr, nullptr, nullptr));
    // Template 1003 at rank 12 takes form 2 and the suffix +2. By uid, the helper reads both from
    // the pet.
    addPet(7, 1003, 12);
    kite::TtfLabel* name = kite::TtfLabel::create("", "Helvetica", 20);
    EXPECT_TRUE(setMonsterCardDetailByUid(7, nullptr, name, nullptr, nullptr));
    EXPECT_STREQ(name->string(), "名1003_2+2");
}

TEST_F(HelperTest, IconsByTemplateHaveNoSuffixAndOwnedOnesDo) {
    addPet(7, 1001, 13);
    kite::Sprite* face = kite::Sprite::create();
    kite::Sprite* frameSprite = kite::Sprite::create();
    kite::TtfLabel* name = kite::TtfLabel::create("", "Helvetica", 20);
    // The last argument asks for the circle frame; false gives the head frame. Rank 13 still picks
    // form 2 of the face, but the name by template leaves out the +3.
    ASSERT_TRUE(setMonsterIconDetailByTid(1001, 13, face, name, frameSprite, true));
    EXPECT_EQ(shown(face), "face_1001_2.png");
    EXPECT_STREQ(name->string(), "名1001_2");
    EXPECT_EQ(shown(frameSprite), "pet_circle_1.png");
    ASSERT_TRUE(setMonsterIconDetailByUid(7, face, name, frameSprite, false));
    EXPECT_STREQ(name->string(), "名1001_2+3");
    EXPECT_EQ(shown(frameSprite), "pet_head_1.png");

    addItemTemplate(501, 3);
    addItem(9001, 501, false, false, 12);
    kite::Sprite* icon = kite::Sprite::create();
    // A child is added beforehand to show that the helper clears the icon before it adds its own
    // glow.
    icon->addChild(kite::Node::create());
    ASSERT_TRUE(setItemIconDetailByTid(501, 12, icon, name, frameSprite, false));
    EXPECT_EQ(shown(icon), "icon_501.png");
    // The next line reads the first child, so the count must hold before going on.
    ASSERT_EQ(icon->childCount(), 1u);  // the old child gave way to the rank glow
    // The expected tag equals the rank passed in, which tells the glow from the plain node added
    // above.
    EXPECT_EQ(icon->children()[0]->tag(), 12);
    EXPECT_STREQ(name->string(), "item501");
    EXPECT_EQ(name->color(), kite::Color3B(30, 0, 0));
    EXPECT_EQ(shown(frameSprite), "item_head_3.png");
    // Name and frame may be null while the icon is still updated.
    ASSERT_TRUE(setItemIconDetailByTid(501, 0, icon, nullptr, nullptr, true));
    EXPECT_EQ(icon->childCount(), 0u);  // no glow under rank 10
    ASSERT_TRUE(setItemIconDetailByUid(9001, icon, name, frameSprite, true));
    // Owned item 9001 has rank 12, and its ones give the +2.
    EXPECT_STREQ(name->string(), "item501+2");
    EXPECT_EQ(shown(frameSprite), "item_circle_3.png");
    EXPECT_FALSE(setItemIconDetailByUid(1, icon, name, frameSprite, true));

    kite::Sprite* card = kite::Sprite::create();
    ASSERT_TRUE(setItemCardDetailByUid(9001, card, name, nullptr, nullptr));
    EXPECT_EQ(shown(card), "icon_501.png");
    // The card form shows the plain name even for an owned item of rank 12, unlike the icon form
    // above.
    EXPECT_STREQ(name->string(), "item501");
}

// The arguments after the sprite are star, kind, rank and circle. Kind 0 is a pet and 1 an item,
// which decides both the frame picture and whether the children are touched.
TEST_F(HelperTest, HeadFramesByKindCircleAndStar) {
    kite::LogCapture log;
    setHeadFrame(nullptr, 1, 0, 0, false);
    EXPECT_TRUE(log.has("ERROR: NSGameHelper::"));
    kite::Sprite* s = kite::Sprite::create();
    setHeadFrame(s, 2, 1, 0, true);
    // This picture serves as the mark for the next calls: a star with no record must leave it as
    // it is.
    EXPECT_EQ(shown(s), "item_circle_2.png");
    // A star without a property record changes nothing.
    setHeadFrame(s, 9, 0, 0, false);
    EXPECT_EQ(shown(s), "item_circle_2.png");
    setQualityFrameByStar(s, 9);
    setColorByStar(s, 9);
    EXPECT_EQ(shown(s), "item_circle_2.png");
    // White is the sprite's untouched colour, so star 9 set none.
    EXPECT_EQ(s->color(), kite::Color3B::white());
    setQualityColor(nullptr, 1);
    // A pet frame's children give way to the breakthrough effect (none under rank 10).
    s->addChild(kite::Node::create());
    setHeadFrame(s, 1, 0, 5, false);
    EXPECT_EQ(s->childCount(), 0u);
    for (const char* file : {"res/eff_node_1stbreakthrough.ccbi", "res/eff_node_2ndbreakthrough.ccbi"}) {
        kite::LayoutDocument doc;
        doc.root = kite::LayoutNodeDesc::make(kite::LayoutNodeKind::Node);
        // Character 13 of the path is the digit in "1st" or "2nd". It becomes the root's tag, by
        // which the cases below tell the two effects apart.
        doc.root.tag = file[13] == '1' ? 1 : 2;
        kite::LayoutRegistry::getInstance()->registerLayout(file, doc);
    }
    // Ranks 10 to 19 show the first effect and ranks from 20 on the second; 9 is the last rank
    // without one.
    struct Case {
        int rank;
        int effectTag;  // 0: none
    } cases[] = {{9, 0}, {10, 1}, {19, 1}, {20, 2}, {25, 2}};
    for (const Case& c : cases) {
        setHeadFrame(s, 1, 0, c.rank, false);
        // The same sprite goes through all the cases, so a count of 1 also proves that the
        // previous effect was removed and not stacked.
        ASSERT_EQ(s->childCount(), c.effectTag ? 1u : 0u) << c.rank;
        if (c.effectTag) {
            EXPECT_EQ(s->children()[0]->tag(), c.effectTag) << c.rank;
            EXPECT_EQ(s->children()[0]->position(), kite::Point(20, 20)) << c.rank;
        }
    }
    // Items get no breakthrough effect.
    setHeadFrame(s, 1, 1, 20, false);
    EXPECT_EQ(s->childCount(), 1u);
}

TEST_F(HelperTest, RoleIconFromAPetFaceOrTheTitleCard) {
    kite::LogCapture log;
    kite::Sprite* s = kite::Sprite::create();
    // The head id carries the form above the template id: 20001002 is 2 times 10000000 plus 1002.
    EXPECT_TRUE(setRoleIcon(s, true, 20001002, 0));  // form 2 of template 1002
    EXPECT_EQ(shown(s), "face_1002_2.png");
    EXPECT_FALSE(setRoleIcon(s, true, 4242, 0));
    EXPECT_TRUE(log.has("玩家自定义头像获取ID错误 4242"));
    // A template id beyond 16 bits is not cut down to one that exists (66537 would cut to 1001).
    log.clear();
    // The low 16 bits of 66537 are 1001, since 66537 - 65536 = 1001. The id has to be compared
    // before it is narrowed.
    EXPECT_FALSE(setRoleIcon(s, true, 66537, 0));
    EXPECT_TRUE(log.has("玩家自定义头像获取ID错误 66537"));
    EXPECT_EQ(shown(s), "face_1002_2.png");
    // Forms 0 and 7 of an existing template name no picture (not form 1's).
    for (unsigned int head : {1002u, 70001002u}) {
        // Clearing the log ties the message to this head id. The picture is still the one from the
        // first successful call.
        log.clear();
        EXPECT_FALSE(setRoleIcon(s, true, head, 0)) << head;
        EXPECT_TRUE(log.has("玩家自定义头像获取ID错误 " + std::to_string(head))) << head;
        EXPECT_EQ(shown(s), "face_1002_2.png") << head;
    }
    EXPECT_FALSE(setRoleIcon(nullptr, true, 1001, 0));
}

// The arguments are the sprites, the full number of stars and the number to show. Shown stars move
// right by half the width of the hidden ones, taking the step from the gap between neighbours.
TEST_F(HelperTest, StarsAreCentredOnce) {
    std::vector<kite::Sprite*> stars;
    for (int i = 0; i < 5; ++i) {
        stars.push_back(kite::Sprite::create());
        stars.back()->setPosition(40.0f * i, 0);
    }
    centerStars(stars, 5, 5);
    // With all five shown the shift is 0, so the next call still starts from the original places.
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(stars[i]->positionX(), 40.0f * i);
    centerStars(stars, 5, 3);
    for (int i = 0; i < 5; ++i) {
        // Two of five are hidden at a step of 40, so the shift is 2 * 40 / 2 = 40. Hidden stars
        // keep their place.
        EXPECT_FLOAT_EQ(stars[i]->positionX(), 40.0f * i + (i < 3 ? 40.0f : 0.0f)) << i;
        EXPECT_EQ(stars[i]->isVisible(), i < 3) << i;
    }
    // Two sprites with a total of 5: only the two are read.
    std::vector<kite::Sprite*> two{stars[0], stars[1]};
    // The last call left these two at 40 and 80. They go back to the start so that the expected
    // shift is measured from 0.
    stars[0]->setPosition(0, 0);
    stars[1]->setPosition(40, 0);
    centerStars(two, 5, 1);
    // The shift is counted from the total of 5 and not from the two sprites given: (5 - 1) * 40 /
    // 2 = 80.
    EXPECT_FLOAT_EQ(two[0]->positionX(), 80.0f);
    EXPECT_FALSE(two[1]->isVisible());
}

TEST_F(HelperTest, ProgressBarTakesTheSpritesPlace) {
    // The bar takes over the sprite's parent, so a sprite without one gives no bar.
    EXPECT_EQ(makeProgressBar(kite::Sprite::create()), nullptr);
    kite::Sprite* s = kite::Sprite::create();
    s->setPosition(30, 40);
    s->setScaleX(2);
    s->setScaleY(0.5f);
    scene()->addChild(s, 3);
    kite::ProgressTimer* bar = makeProgressBar(s);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parent(), scene());
    EXPECT_EQ(bar->zOrder(), 3);
    // The sprite leaves the scene as a child and lives on as the picture inside the bar.
    EXPECT_EQ(s->parent(), nullptr);
    EXPECT_EQ(bar->sprite(), s);
    EXPECT_EQ(bar->type(), kite::ProgressTimerType::Bar);
    EXPECT_EQ(bar->position(), kite::Point(30, 40));
    // The place has moved to the bar, so the sprite itself is put back to the origin and the
    // offset is not applied twice.
    EXPECT_EQ(s->position(), kite::Point(0, 0));
    EXPECT_FLOAT_EQ(bar->scaleX(), 2);
    EXPECT_FLOAT_EQ(bar->scaleY(), 0.5f);
    EXPECT_EQ(bar->midpoint(), kite::Point(0, 1));
    EXPECT_EQ(bar->barChangeRate(), kite::Point(1, 0));
}

// The three blockers differ in height: the full window, 100 less and 200 less.
TEST_F(HelperTest, BlockersAndHeightStretches) {
    const kite::Size win = director()->winSize();
    QX_LayerUnTouchable* full = createDisableTouchLayer();
    QX_LayerUnTouchable* one = createDisableTouchLayer1();
    QX_LayerUnTouchable* both = createDisableTouchLayer12();
    ASSERT_TRUE(full && one && both);
    EXPECT_FLOAT_EQ(full->contentSize().height, win.height);
    EXPECT_FLOAT_EQ(one->contentSize().height, win.height - 100);
    EXPECT_FLOAT_EQ(both->contentSize().height, win.height - 200);

    // Stretching is measured against a design height of 960, so the expected values follow the
    // window the test runs with.
    const float extra = win.height - 960;
    kite::Node* n = kite::Node::create();
    n->setContentSize(kite::Size(10, 100));
    EXPECT_TRUE(adjustScrollNode(n));
    EXPECT_FLOAT_EQ(n->contentSize().height, 100 + extra);
    EXPECT_FALSE(adjustScrollNode(nullptr));
    // The name has to begin with "scale9sprite"; the same word behind a prefix is not taken and
    // the node keeps its height.
    EXPECT_FALSE(PreProcessNode(n, "m_scale9sprite"));
    EXPECT_TRUE(PreProcessNode(n, "scale9sprite_bg"));
    EXPECT_TRUE(PreReadScale9Sprite(n, "scale9sprite"));
    // Three calls succeeded on this node and each added the extra height once. The refused call
    // and the null one added nothing.
    EXPECT_FLOAT_EQ(n->contentSize().height, 100 + 3 * extra);
}

// A table source whose row count the test changes between reloads. Cells are 50 high, so the
// content height is 50 times the rows.
class Rows : public kite::TableViewDataSource {
public:
    unsigned int rows = 10;
    kite::Size cellSizeForTable(kite::TableView*) override { return kite::Size(100, 50); }
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int) override {
        // A cell that has left the view is used again when there is one; otherwise a new one is
        // made.
        kite::TableViewCell* cell = table->dequeueCell();
        return cell ? cell : kite::TableViewCell::create();
    }
    unsigned int numberOfCellsInTableView(kite::TableView*) override { return rows; }
};

TEST_F(HelperTest, ReloadKeepsTheScrollPlaceWhereTheContentAllows) {
    Rows rows;
    kite::TableView* table = kite::TableView::create(&rows, kite::Size(100, 200));
    scene()->addChild(table);
    table->reloadData();  // 500 high in a 200 view: offsets -300 .. 0
    // Kept: the old offset is within reach.
    table->setContentOffset(kite::Point(0, -120));
    reloadDataWithNoMove(table);
    EXPECT_FLOAT_EQ(table->contentOffset().y, -120);
    // A positive offset is put to 0.
    table->setContentOffset(kite::Point(0, 30));
    reloadDataWithNoMove(table);
    EXPECT_FLOAT_EQ(table->contentOffset().y, 0);
    // Too far down for the new content: the reload's own offset stays.
    table->setContentOffset(kite::Point(0, -290));
    // The least offset is view minus content, here 200 - 250 = -50. The old -290 lies beyond it
    // and cannot be kept.
    rows.rows = 5;  // 250 high: offsets -50 .. 0
    reloadDataWithNoMove(table);
    EXPECT_FLOAT_EQ(table->contentOffset().y, -50);
    // Content no taller than the view: the reload's own offset stays.
    rows.rows = 2;
    // Two rows are 100 high in a view of 200, so there is nothing to scroll and the old -10 must
    // not be put back.
    table->setContentOffset(kite::Point(0, -10));
    reloadDataWithNoMove(table);
    // The value is compared with that of a plain reload instead of a fixed number, so the test
    // does not depend on where the table puts short content.
    const float own = table->contentOffset().y;
    table->reloadData();
    EXPECT_FLOAT_EQ(own, table->contentOffset().y);
    reloadDataWithNoMove(nullptr);
}

// A height of 0 means measured: the width stays 300 and the text sets the height. When both sides
// are given, the label takes the box as it is.
TEST_F(HelperTest, LabelTextAndRichBoxTakeTheBox) {
    kite::TtfLabel* label = createLabelText("规则一\n规则二", kite::Size(300, 0));
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->fontSize(), 26);
    EXPECT_FLOAT_EQ(label->contentSize().width, 300);
    EXPECT_GT(label->contentSize().height, 26);  // the measured, wrapped height
    kite::TtfLabel* boxed = createLabelText("x", kite::Size(300, 400));
    EXPECT_EQ(boxed->contentSize(), kite::Size(300, 400));
    RichText* rich = createRichBox("[br]", kite::Size(300, 0), true);
    ASSERT_NE(rich, nullptr);
    // The anchor is the upper left corner, so a box with measured height grows downwards from its
    // position.
    EXPECT_EQ(rich->anchor(), kite::Point(0, 1));
}

class MaskTest : public HelperTest {
protected:
    // Builds a texture of one colour from raw bytes, four per pixel in the order red, green, blue,
    // alpha. The content size equals the pixel size, so one unit is one pixel.
    static kite::Texture* solid(int w, int h, const kite::Color4B& c) {
        std::vector<unsigned char> bytes;
        for (int i = 0; i < w * h; ++i) bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
        return kite::Texture::createWithRgba(bytes.data(), bytes.size(), w, h, kite::Size(float(w), float(h)));
    }
};

TEST_F(MaskTest, TheSpriteKeepsOnlyTheMasksShapeInItsPlace) {
    // A 4 x 4 red sprite through a mask opaque only in its left half.
    std::vector<unsigned char> maskBytes;
    // Every row of the mask is the same, so the result does not depend on whether rows are read
    // from the top or from the bottom.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) maskBytes.insert(maskBytes.end(), {255, 255, 255, (unsigned char)(x < 2 ? 255 : 0)});
    kite::Texture* maskTexture = kite::Texture::createWithRgba(maskBytes.data(), maskBytes.size(), 4, 4, kite::Size(4, 4));
    kite::Sprite* mask = kite::Sprite::createWithTexture(maskTexture);
    kite::Sprite* sprite = kite::Sprite::createWithTexture(solid(4, 4, kite::Color4B(255, 0, 0, 255)));
    kite::Node* holder = kite::Node::create();
    scene()->addChild(holder);
    // Place, parent and z order 7 are set to values that differ from the defaults, because the
    // masked picture has to take them over.
    sprite->setPosition(100, 50);
    holder->addChild(sprite, 7);
    kite::Node* old = kite::Node::create();
    // The tag 3210 is the one the masked picture gets. A node already holding it stands for an
    // earlier result and must be replaced.
    holder->addChild(old, 0, 3210);

    // With the last argument false no masked picture is returned. The sprite must remain usable,
    // since the next call masks the same one.
    EXPECT_EQ(creatMaskSprite(sprite, mask, false), nullptr);
    kite::RenderTexture* rt = creatMaskSprite(sprite, mask, true);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(rt->parent(), holder);
    EXPECT_EQ(rt->tag(), 3210);
    EXPECT_EQ(rt->zOrder(), 7);
    EXPECT_EQ(rt->position(), kite::Point(100, 50));
    // Both sources are hidden once their pixels are in the render texture; otherwise the unmasked
    // sprite would still be drawn at the same place.
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_FALSE(mask->isVisible());
    kite::Image pixels = rt->readPixels();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            kite::Color4B p = pixels.pixelAt(x, y);
            // The left half keeps full red and alpha. On the right the red must be 0 as well as
            // the alpha, so no colour is left in the clear pixels.
            if (x < 2) {
                EXPECT_EQ(p.r, 255) << x << "," << y;
                EXPECT_EQ(p.a, 255) << x << "," << y;
            } else {
                EXPECT_EQ(p.a, 0) << x << "," << y;
                EXPECT_EQ(p.r, 0) << x << "," << y;
            }
        }
}

TEST_F(MaskTest, NothingIsAddedWithoutSpriteParentOrMask) {
    kite::Sprite* loose = kite::Sprite::createWithTexture(solid(2, 2, kite::Color4B(1, 2, 3, 255)));
    // The sprite has no parent yet, so there is no place to put a result. The same call is
    // repeated below after it has joined the scene.
    EXPECT_EQ(creatMaskSprite(loose, nullptr, true), nullptr);
    EXPECT_EQ(creatMaskSprite(nullptr, nullptr, true), nullptr);
    scene()->addChild(loose);
    // The count is taken after the sprite was added, so it shows whether the failed call left a
    // node behind.
    const size_t before = scene()->childCount();
    // No mask given and no "header_passage.png" frame to fall back on.
    EXPECT_EQ(creatMaskSprite(loose, nullptr, true), nullptr);
    EXPECT_EQ(scene()->childCount(), before);
    // The sprite is hidden only when a masked picture takes its place.
    EXPECT_TRUE(loose->isVisible());
}

TEST_F(HelperTest, TitleCardForHeadIdZero) {
    // The title table is read from the player fixtures when present; without a
    // title the head stays as it was.
    kite::Sprite* s = kite::Sprite::create();
    // Here the second argument is false and the head id 0, so the title decides the picture and
    // not a pet face.
    EXPECT_FALSE(setRoleIcon(s, false, 0, 250));
    EXPECT_EQ(shown(s), "");
}

}  // namespace

namespace {

TEST_F(HelperTest, PictureSettersTakeFramesAndSkipWhatIsMissing) {
    // Registers the frame by name, since these setters look it up in the frame cache and not among
    // the picture files.
    frame("btn.png");
    kite::Sprite* s = kite::Sprite::create();
    setSpriteFrameWithFrameCache(s, "btn.png");
    EXPECT_EQ(shown(s), "btn.png");
    // Both setters are given a name that exists nowhere, and the sprite must still show the frame
    // set before.
    setSpriteFrameWithFrameCache(s, "none.png");
    setSpriteFrame(s, "none.png");
    EXPECT_EQ(shown(s), "btn.png");
    setSpriteFrame(nullptr, "face_1001_1.png");
    EXPECT_EQ(createSpriteFrame("none.png"), nullptr);
    EXPECT_EQ(createSpriteFrame(nullptr), nullptr);
    kite::SpriteFrame* whole = createSpriteFrame("face_1001_1.png");
    ASSERT_NE(whole, nullptr);
    // A picture file becomes a frame over its whole area, starting at 0, 0.
    EXPECT_EQ(whole->rect(), kite::Rect(0, 0, 60, 80));

    // The three states start with different pictures, so a state that was passed over by the
    // setter would show.
    kite::ImageMenuItem* item = kite::ImageMenuItem::create("face_1001_1.png", "face_1001_2.png", "face_1001_3.png",
                                                            nullptr, nullptr);
    ASSERT_NE(item, nullptr);
    setMenuItemImage4AllState(item, "btn.png");
    for (kite::Node* image : {item->normalImage(), item->selectedImage(), item->disabledImage()})
        EXPECT_EQ(shown(static_cast<kite::Sprite*>(image)), "btn.png");
    // A name without a frame leaves the item as it was; it does not blank the images.
    setMenuItemImage4AllState(item, "none.png");
    EXPECT_EQ(shown(static_cast<kite::Sprite*>(item->normalImage())), "btn.png");
    setMenuItemImage4AllState(nullptr, "btn.png");

    kite::ControlButton* button = kite::ControlButton::create("old", kite::Size(80, 40));
    setControlButtonTitleAllState(button, "新");
    // The button was made with another title, and all four states are asked one by one because
    // each can hold a title of its own.
    for (kite::ControlState state : {kite::ControlState::Normal, kite::ControlState::Highlighted,
                                     kite::ControlState::Disabled, kite::ControlState::Selected})
        EXPECT_EQ(button->titleForState(state), "新");
    setControlButtonTitleAllState(nullptr, "x");
    GotoCreateRole();  // without an application delegate nothing happens
}

}  // namespace
