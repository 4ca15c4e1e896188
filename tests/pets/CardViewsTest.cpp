// The pet card views: the large card, the formation and show cards, and the
// three-forms popup, built in declared-layout mode (the formation card over a
// model whose seven star places stand 10 points apart).
#include "../helpers/HelperFixture.h"
#include "QX_LayerShapeShow.h"
#include "QX_NodePetCard.h"
#include "QX_NodePetTeam.h"
#include "QX_NodeShowCard.h"
#include "kite/actions/ActionManager.h"
#include "kite/actions/FadeInAction.h"
#include "kite/actions/FadeOutAction.h"
#include "kite/base/Log.h"
#include "kite/base/Ticks.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/MenuItem.h"

namespace {

// The fades running on a node, as their durations in seconds (positive for fade-ins, negative for fade-outs).
std::vector<double> fades(kite::Node* node) {
    // Other kinds of action are skipped. The order is the one actionsOf gives, which the later
    // check for {-0.8, 1.0} depends on.
    std::vector<double> out;
    for (kite::Action* a : kite::Director::getInstance()->actionManager()->actionsOf(node)) {
        if (auto* in = dynamic_cast<kite::FadeInAction*>(a)) out.push_back(kite::ticksToSeconds(in->durationTicks()));
        else if (auto* fadeOut = dynamic_cast<kite::FadeOutAction*>(a))
            out.push_back(-kite::ticksToSeconds(fadeOut->durationTicks()));
    }
    return out;
}

}  // namespace

// Fixture for cards and popup alike: it switches to declared layouts, replaces the formation
// card's layout with one whose star places are known, and sets up the picture names the tests
// expect. The helpers turn a card's visible stars and the property manager's rank frames into
// plain values to compare.
class CardViewsTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        kite::LayoutReader::setDeclaredLayoutMode(true);
        kite::LayoutDocument doc = QX_NodePetTeam::declaration().toDocument();
        // rfind with position 0 is a prefix test. The last character of the member name gives the
        // place: '1' lies at x 0, '3' at 20 and '7' at 60.
        for (kite::LayoutNodeDesc& d : doc.root.children)
            if (d.memberName.rfind("m_pStar", 0) == 0)
                d.position = kite::Point(10.0f * static_cast<float>(d.memberName.back() - '1'), 5);
        kite::LayoutRegistry::getInstance()->registerLayout("res/card_node_image_1.ccbi", doc);
        for (int n = 1; n <= 3; ++n) frame("pic_card_elite_" + std::to_string(n) + ".png");
        frame("pic_icon_elite_3.png");
        // The names come from the property manager rather than literals, so the setup and the
        // expectations use the same source.
        for (int star = 1; star <= 3; ++star)
            for (int i = 0; i < 3; ++i) frame(rankFrame(star, i));
        addTemplate(1009, 9);
    }
    void TearDown() override {
        kite::LayoutReader::setDeclaredLayoutMode(false);
        HelperTest::TearDown();
    }
    static std::string rankFrame(int star, int index) {
        return QX_CardPropertyMgr::getInstance()->getCardPropertyByStar(star)->getRankFrame(index);
    }
    // Hidden stars are left out, so one list shows both how many stars are visible and how far
    // they were shifted.
    static std::vector<float> starPlaces(QX_NodePetTeam* card) {
        std::vector<float> xs;
        for (int i = 0; i < QX_NodePetTeam::kStars; ++i)
            if (card->getStar(i)->isVisible()) xs.push_back(card->getStar(i)->positionX());
        return xs;
    }
};

TEST_F(CardViewsTest, TheLargeCardShowsTheFormFramesAndElitePicture) {
    // The casts pick the overload: two unsigned shorts mean pet type and quality, while a single
    // unsigned long long, used further down, means the id of an owned pet. Quality 12 gives form 2
    // and rank index 1.
    QX_NodePetCard* card = QX_NodePetCard::create(static_cast<unsigned short>(1002), static_cast<unsigned short>(12));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(shown(card->getCardFace()), "card_1002_2.png");
    EXPECT_EQ(shown(card->getRectSprite()), "card_frame_2.png");
    EXPECT_EQ(shown(card->getRankSprite()), rankFrame(2, 1)) << "the rank frame of qualities 10 to 19";
    EXPECT_EQ(shown(card->getElite()), "pic_card_elite_1.png");
    // The elite sprite gets its picture but stays hidden, so the frame name and the visibility are
    // checked separately.
    EXPECT_FALSE(card->getElite()->isVisible());
    ASSERT_NE(card->getAnimationManager(), nullptr);
    EXPECT_TRUE(card->getAnimationManager()->hasSequence(QX_NodePetCard::kTimeline));

    // The elite picture number falls as quality rises: 2 gives picture 3, 5 gives 2 and 10 gives
    // 1. Quality 1 has no picture.
    struct Case {
        unsigned short quality;
        std::string elite;
    } cases[] = {{1, ""}, {2, "pic_card_elite_3.png"}, {5, "pic_card_elite_2.png"}, {10, "pic_card_elite_1.png"}};
    for (const Case& c : cases) {
        QX_NodePetCard* q = QX_NodePetCard::create(static_cast<unsigned short>(1001), c.quality);
        // A sprite with no frame and one whose frame has an empty name both count as "", so
        // quality 1 passes either way and a null frame is not dereferenced.
        EXPECT_EQ(q->getElite()->displayFrame() && !q->getElite()->displayFrame()->name().empty()
                      ? q->getElite()->displayFrame()->name()
                      : std::string(),
                  c.elite)
            << c.quality;
    }
    // An elite picture the cache lacks leaves the sprite as it was; the first-type card uses the icon pictures.
    QX_NodePetCard* first = QX_NodePetCard::createWithFirstType(1002);
    EXPECT_EQ(std::string(first->getNameLabel()->string()), "名1002_1");
    int stars = 0;
    for (int i = 0; i < QX_NodePetCard::kStars; ++i) stars += first->getStar(i)->isVisible() ? 1 : 0;
    EXPECT_EQ(stars, 2);
    EXPECT_TRUE(shown(first->getElite()).find("pic_icon_elite") == std::string::npos) << "quality 0: none";

    // Unknown type and unknown pet: the bare layout.
    kite::LogCapture log;
    QX_NodePetCard* bare = QX_NodePetCard::create(static_cast<unsigned short>(4242), static_cast<unsigned short>(12));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(shown(bare->getCardFace()), "");
    // Id 77 was not added to the pet list. The card is still created, with an empty face, and the
    // failed lookup appears only in the log; the formation card returns null in the same
    // situation.
    QX_NodePetCard* none = QX_NodePetCard::create(static_cast<unsigned long long>(77));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(shown(none->getCardFace()), "");
    EXPECT_TRUE(log.hasFragment("no pet 77"));
    // An owned pet: its form and frames, the elite mark hidden.
    addPet(5, 1003, 21);
    QX_NodePetCard* owned = QX_NodePetCard::create(static_cast<unsigned long long>(5));
    EXPECT_EQ(shown(owned->getCardFace()), "card_1003_3.png");
    EXPECT_EQ(shown(owned->getRankSprite()), rankFrame(3, 0)) << "21 is past the breakthrough frames";
    EXPECT_FALSE(owned->getElite()->isVisible());
}

TEST_F(CardViewsTest, TheFormationCardCentresItsStarsOnceAndHoldsItsRecord) {
    addPet(1, 1003, 4)->setPetLevel(33);
    addPet(2, 1009, 0);
    // The RefPtr keeps the card alive after removeFromParent further down, independently of the
    // scene's own reference.
    kite::RefPtr<QX_NodePetTeam> three = QX_NodePetTeam::create(static_cast<unsigned long long>(1));
    ASSERT_TRUE(three);
    // Three stars would stand at 0, 10 and 20. Centring them in seven places shifts them by (7 -
    // 3) * 10 / 2 = 20, giving 20, 30 and 40. If a redraw added the shift to the current positions
    // again, the result would be 40, 50 and 60.
    EXPECT_EQ(starPlaces(three.get()), (std::vector<float>{20, 30, 40}));
    three->onResetWnd();
    EXPECT_EQ(starPlaces(three.get()), (std::vector<float>{20, 30, 40})) << "a second redraw shifts nothing more";
    EXPECT_EQ(std::string(three->getLevelLabel()->string()), "33");
    EXPECT_EQ(shown(three->getCardSprite()), "card_1003_1.png");
    kite::RefPtr<QX_NodePetTeam> nine = QX_NodePetTeam::create(static_cast<unsigned long long>(2));
    // With all seven places in use there is nothing to centre, so the layout positions stay as
    // they are.
    EXPECT_EQ(starPlaces(nine.get()), (std::vector<float>{0, 10, 20, 30, 40, 50, 60}));

    // The fades run on exactly the listed nodes.
    scene()->addChild(three.get());
    three->setShowInfo(false);
    std::vector<kite::Node*> faded = three->infoNodes();
    ASSERT_EQ(faded.size(), 8u) << "two backgrounds, three stars, name, level, level head";
    for (kite::Node* n : faded) EXPECT_EQ(fades(n), (std::vector<double>{-0.8})) << n->layoutMember();
    // Index 3 is the fourth star, hidden on a three-star card. The card picture is not part of the
    // info, so it must not fade either.
    for (kite::Node* n : {static_cast<kite::Node*>(three->getStar(3)), static_cast<kite::Node*>(three->getCardSprite())})
        EXPECT_TRUE(fades(n).empty()) << n->layoutMember();
    three->setShowInfo(true);
    // No step runs between the two setShowInfo calls, so the 0.8 second fade-out is still on the
    // node when the 1 second fade-in joins it.
    EXPECT_EQ(fades(three->getNameLabel()), (std::vector<double>{-0.8, 1.0}));

    // The pet leaves the list while the card shows: the card still draws from its record.
    QX_PetMgr::getInstance()->removePetByUID(1);
    three->onResetWnd();
    EXPECT_EQ(std::string(three->getLevelLabel()->string()), "33");
    three->removeFromParent(true);

    kite::LogCapture log;
    // This id does not fit in 32 bits, and its low half is 1. The decimal value in the log shows
    // that the id was not cut down to 1 on the way.
    EXPECT_EQ(QX_NodePetTeam::create(static_cast<unsigned long long>(0x100000001ull)), nullptr);
    EXPECT_TRUE(log.has("ERROR: not found uid=4294967297 in QX_NodePetTeam"));

    QX_NodeShowCard* show = QX_NodeShowCard::create(QX_PetMgr::getInstance()->getPetDataByUID(2));
    ASSERT_NE(show, nullptr);
    EXPECT_FALSE(show->getLevelLabel()->isVisible());
    EXPECT_FALSE(show->getLevelHead()->isVisible());
    EXPECT_TRUE(show->getNameLabel()->isVisible());
}

TEST_F(CardViewsTest, TheFormsPopupShowsThreeFormsAndClosesByTouch) {
    // Closing detaches the popup from the scene. Without this reference the later parent and
    // retainCount checks could read a destroyed object.
    kite::RefPtr<QX_LayerShapeShow> hold = QX_LayerShapeShow::create();
    QX_LayerShapeShow* popup = hold.get();
    ASSERT_NE(popup, nullptr);
    scene()->addChild(popup);
    popup->setTemplate(nullptr, nullptr);  // changes nothing
    EXPECT_EQ(shown(popup->getShape(1)), "");
    popup->setTypeId(1002);
    EXPECT_EQ(std::string(popup->getTitle()->string()), "组合技能");
    for (int form = 1; form <= 3; ++form) {
        EXPECT_EQ(shown(popup->getShape(form)), "card_1002_" + std::to_string(form) + ".png");
        EXPECT_EQ(std::string(popup->getShapeName(form)->string()), "名1002_" + std::to_string(form));
    }
    // The widget is found through the popup's own handler declaration, so the press goes through
    // the declared wiring instead of calling the close method directly.
    const kite::LayoutDeclaration::Handler& close = QX_LayerShapeShow::declaration().handlers().at(0);
    kite::Node* widget = kite::UiTestDriver::widgetFor(popup, popup, close, true);
    ASSERT_NE(widget, nullptr);
    kite::UiTestDriver::pressMenuItem(dynamic_cast<kite::MenuItem*>(widget));
    step();
    EXPECT_EQ(popup->parent(), nullptr);
    // A count of 1 shows that the scene gave up its reference and that the popup keeps none to
    // itself.
    EXPECT_EQ(hold->retainCount(), 1u) << "only the test holds it now";
}
