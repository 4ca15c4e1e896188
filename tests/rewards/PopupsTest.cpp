// The reward popups: titles, stars and count marks, the ten-draw slots, the
// order of tutorial step, callback and removal, callbacks that free the
// opener, the header switches and the sounds.
#include <string>
#include <vector>

#include "QX_LayerChatMain.h"
#include "QX_LayerRewardMore.h"
#include "QX_LayerRewardMore2.h"
#include "QX_LayerRewardMoreCard.h"
#include "QX_LayerRewardOne.h"
#include "QX_LayerRewardTen.h"
#include "QX_RewardDataDetail.h"
#include "QX_TutorialMgr.h"
#include "RewardsFixture.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/services/SoundPlayer.h"
#include "kite/ui/ScrollView.h"

using qxtest::RewardTables;

namespace {

std::string text(kite::TtfLabel* l) { return l ? l->string() : "<none>"; }

// The whole call log is searched, so a sound once played stays found. A check that a sound has not
// been played must come before the step that plays it.
bool played(const char* file) {
    for (const std::string& line : kite::SoundPlayer::getInstance()->callLog())
        if (line.find("playEffect") == 0 && line.find(file) != std::string::npos) return true;
    return false;
}

// Records what the world looked like when its callback ran.
class Recorder : public QX_ResWindow {
public:
    KITE_CREATE(Recorder)
    void onConfirm(kite::Object* sender) {
        // The flag is read at the moment of the call; reading it after the click could not show
        // whether the tutorial step or the callback came first.
        tutorialOpen.push_back(QX_TutorialMgr::getInstance()->getHasTutorialDilog());
        auto* node = dynamic_cast<kite::Node*>(sender);
        // A popup that still has a parent has not been removed yet. A null sender, or one that is
        // no node, records false.
        popupShown.push_back(node && node->parent() != nullptr);
        ++calls;
    }
    // Pops this opener from the scene (it holds the popup) and frees it.
    void onConfirmFreeingSelf(kite::Object*) {
        // Counted first, because removing itself may destroy this object and no member may be
        // touched afterwards.
        ++calls;
        removeFromParent(true);
    }
    // Entry n belongs to the nth call of onConfirm, counted from 0. The freeing variant counts its
    // call but adds no entry.
    std::vector<bool> tutorialOpen;
    std::vector<bool> popupShown;
    int calls = 0;
};

}  // namespace

class PopupsTest : public RewardsTest {
protected:
    QX_LayerRewardOne* one(unsigned char kind, unsigned short tid, unsigned int count, unsigned char rank) {
        QX_LayerRewardOne* w = QX_LayerRewardOne::create(kind, tid, count, rank);
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_NE(w, nullptr);
        return w;
    }
};

TEST_F(PopupsTest, ItemAndPetTitles) {
    RewardTables::item(40012, 10, 9, "神器");  // star 9
    // An item's rank shows as "+3" from 1 to 9 and as the prefix "[完美]" at 10. For a pet the tens
    // choose the form and the rest is the suffix: 12 gives form 2 with "+2", while 20 gives form 3
    // with none. The count is appended even when it is 1, and an unknown kind leaves the title
    // empty.
    struct Case {
        unsigned char kind;
        unsigned short tid;
        unsigned int count;
        unsigned char rank;
        const char* title;
    } cases[] = {
        {1, 10001, 2, 10, "[完美]长剑*2"}, {1, 10001, 2, 3, "长剑+3*2"}, {1, 10001, 2, 0, "长剑*2"},
        {2, 1001, 3, 12, "[龙2+2]*3"},    {2, 1001, 1, 20, "[龙3]*1"},  {7, 1, 1, 0, ""},
        {2, 4444, 1, 0, ""},  // no template: empty, never a null handed to a format
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(one(c.kind, c.tid, c.count, c.rank)->getNameLabel()), c.title);
    }
}

TEST_F(PopupsTest, PetCountMarks) {
    for (unsigned int count : {1u, 2u, 3u}) {
        QX_LayerRewardOne* w = one(2, 1001, count, 12);
        // Each mark stands for exactly one count, so a single pet shows neither.
        EXPECT_EQ(w->getNum2Mark()->isVisible(), count == 2);
        EXPECT_EQ(w->getNum3Mark()->isVisible(), count == 3);
    }
    EXPECT_FALSE(one(1, 10001, 3, 0)->getNum3Mark()->isVisible());  // items have no count marks
}

TEST_F(PopupsTest, StarsShowTheTemplatesStarAndCentreTheRow) {
    // Built only to reach its layout declaration. The size must be set before the popups under
    // test are created, as they take their layout while being built.
    QX_LayerRewardOne* probe = one(1, 30007, 1, 0);
    sizedLayout(probe->layoutDeclaration(), QX_LayerRewardOne::kLayoutFile, "m_pNodeStar", kite::Size(140, 20));
    RewardTables::item(40012, 10, 9, "神器");
    QX_LayerRewardOne* three = one(1, 30007, 1, 0);  // star 3
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(three->getStar(i)->isVisible(), i <= 3) << i;
    }
    // Seven stars share 140, so each takes 20. With three shown, four are missing, and the row
    // moves right by half their width: 4 * 20 / 2 = 40.
    EXPECT_FLOAT_EQ(three->getStarRow()->position().x - three->getStarRowBaseX(), 140.0f * 4 / 14);
    QX_LayerRewardOne* nine = one(1, 40012, 1, 0);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_TRUE(nine->getStar(i)->isVisible()) << i;
    }
    // A star of 9 is held to the seven that exist. Without that limit the missing count would be
    // -2 and the row would move left.
    EXPECT_FLOAT_EQ(nine->getStarRow()->position().x, nine->getStarRowBaseX());
    QX_LayerRewardOne* pet = one(2, 1002, 1, 0);  // star 5
    EXPECT_TRUE(pet->getStar(5)->isVisible());
    EXPECT_FALSE(pet->getStar(6)->isVisible());
}

TEST_F(PopupsTest, TenDrawFillsAtMostTenSlots) {
    kite::ObjectArray* twelve = kite::ObjectArray::create();
    for (int i = 0; i < 12; ++i) twelve->addObject(reward(2, 1001, 3));
    QX_LayerRewardTen* ten = QX_LayerRewardTen::create(twelve, 2);
    ASSERT_NE(ten, nullptr);
    // Slots count from 0 to 9. The last two of the twelve rewards are dropped without failing the
    // popup.
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(ten->getSlot(i)->isVisible()) << i;
        EXPECT_EQ(text(ten->getNameLabel(i)), "龙*3");
        EXPECT_TRUE(ten->getNum3Mark(i)->isVisible());
    }
    QX_LayerRewardTen* four = QX_LayerRewardTen::create(items(4), 1);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(four->getSlot(i)->isVisible(), i < 4) << i;
    }
    EXPECT_EQ(text(four->getNameLabel(3)), "金币*4");
    kite::ObjectArray* odd = kite::ObjectArray::create();
    odd->addObject(reward(5, 1, 1));
    QX_LayerRewardTen* unknown = QX_LayerRewardTen::create(odd, 1);
    EXPECT_TRUE(unknown->getSlot(0)->isVisible());  // shown, left empty
    EXPECT_TRUE(unknown->getCardHolder(0)->children().empty());
}

TEST_F(PopupsTest, ConfirmCompletesTheTutorialStepBeforeTheCallbackThenRemoves) {
    Recorder* rec = Recorder::create();
    // The recorder never joins the scene, and the popups do not keep their target alive, so this
    // reference has to.
    kite::RefPtr<Recorder> keep(rec);
    QX_LayerRewardOne* w = one(1, 10001, 1, 0);
    w->setTarget(rec, KITE_OBJECT_CALL(Recorder::onConfirm), nullptr);
    scene()->addChild(w, 4);
    // Raised by hand so that its clearing can be seen; it must be set again before each further
    // confirm, since the one before has lowered it.
    QX_TutorialMgr::getInstance()->setHasTutorialDilog(true);
    // The click passes a null sender, yet the recorder notes a popup with a parent: the popup
    // hands itself to the callback and not the sender it received.
    w->onCommitClicked(nullptr, 0);
    ASSERT_EQ(rec->calls, 1);
    EXPECT_FALSE(rec->tutorialOpen[0]);  // the step came first
    EXPECT_TRUE(rec->popupShown[0]);     // the removal came last
    EXPECT_EQ(newest<QX_LayerRewardOne>(), nullptr);

    QX_LayerRewardMore* more = QX_LayerRewardMore::create(items(3));
    more->setCallBack(rec, KITE_OBJECT_CALL(Recorder::onConfirm));
    scene()->addChild(more);
    QX_TutorialMgr::getInstance()->setHasTutorialDilog(true);
    more->onCommitClicked(more, 0);
    ASSERT_EQ(rec->calls, 2);
    EXPECT_FALSE(rec->tutorialOpen[1]);
    EXPECT_TRUE(rec->popupShown[1]);
    EXPECT_EQ(newest<QX_LayerRewardMore>(), nullptr);

    kite::ObjectArray* cards = kite::ObjectArray::create();
    QX_RewardDataDetail* d = QX_RewardDataDetail::create();
    d->setKind(1);
    d->setTemplateID(10001);
    cards->addObject(d);
    QX_LayerRewardMoreCard* crit = QX_LayerRewardMoreCard::create(cards);
    scene()->addChild(crit);
    QX_TutorialMgr::getInstance()->setHasTutorialDilog(true);
    // No callback was set on this popup, so confirm has to complete the tutorial step and remove
    // the window without one.
    crit->onCommitClicked(nullptr, 0);
    EXPECT_EQ(newest<QX_LayerRewardMoreCard>(), nullptr);
    EXPECT_FALSE(QX_TutorialMgr::getInstance()->getHasTutorialDilog());
}

TEST_F(PopupsTest, OnceMoreAndTenMoreGetTheWindowAndCloseIt) {
    Recorder* rec = Recorder::create();
    kite::RefPtr<Recorder> keep(rec);
    QX_LayerRewardOne* w = QX_LayerRewardOne::createPet(2, 1001, 1, 0);
    // The second argument answers confirm, the third once more. Leaving confirm null shows that
    // the two are independent.
    w->setTarget(rec, nullptr, KITE_OBJECT_CALL(Recorder::onConfirm));
    scene()->addChild(w, 4);
    w->onOnceMoreClicked(nullptr, 0);
    EXPECT_EQ(rec->calls, 1);
    EXPECT_EQ(newest<QX_LayerRewardOne>(), nullptr);
    QX_LayerRewardTen* ten = QX_LayerRewardTen::create(items(2), 1);
    ten->setOnceAgainCallBack(rec, KITE_OBJECT_CALL(Recorder::onConfirm));
    scene()->addChild(ten);
    ten->onTenthMoreClicked(nullptr, 0);
    EXPECT_EQ(rec->calls, 2);
    EXPECT_TRUE(rec->popupShown[1]);
    EXPECT_EQ(newest<QX_LayerRewardTen>(), nullptr);
}

TEST_F(PopupsTest, CallbackThatFreesTheOpenerOrATargetThatHasGone) {
    // The opener holds the popup as its sub-layer; its confirm callback pops
    // and frees the opener (run under ASan: no use after free).
    Recorder* opener = Recorder::create();
    scene()->addChild(opener);
    QX_LayerRewardMore* more = QX_LayerRewardMore::create(items(2));
    // This makes the opener the popup's owner. Its callback then takes away opener and popup
    // together while the popup's own click handler is still running, so the handler must stay
    // valid until it returns.
    opener->pushWindow(more, false);
    more->setCallBack(opener, KITE_OBJECT_CALL(Recorder::onConfirmFreeingSelf));
    more->onCommitClicked(nullptr, 0);
    EXPECT_EQ(newest<Recorder>(), nullptr);

    Recorder* opener2 = Recorder::create();
    scene()->addChild(opener2);
    QX_LayerRewardOne* w = one(1, 10001, 1, 0);
    // The same situation with a plain child in place of a pushed window.
    opener2->addChild(w);
    w->setTarget(opener2, KITE_OBJECT_CALL(Recorder::onConfirmFreeingSelf), nullptr);
    w->onCommitClicked(nullptr, 0);
    EXPECT_EQ(newest<Recorder>(), nullptr);

    // A target that has gone is not called.
    QX_LayerRewardTen* ten = QX_LayerRewardTen::create(items(1), 1);
    scene()->addChild(ten);
    {
        kite::RefPtr<Recorder> gone(Recorder::create());
        ten->setOnceAgainCallBack(gone.get(), KITE_OBJECT_CALL(Recorder::onConfirm));
    }
    // Leaving the scope gives up the RefPtr's reference, but the pool still holds the one from
    // create(). Only after the drain is the target really gone.
    kite::AutoreleasePool::drain();
    ten->onTenthMoreClicked(nullptr, 0);
    // Having no one to call does not keep the popup open.
    EXPECT_EQ(newest<QX_LayerRewardTen>(), nullptr);
}

TEST_F(PopupsTest, HeaderSwitchesChatLayerAndSounds) {
    QX_LayerRoleInfoHeader* header = addHomeWithHeader();
    kite::Node* chat = kite::Node::create();
    // A plain node is enough here, because the popup finds the chat layer by this tag.
    scene()->addChild(chat, 2, QX_LayerChatMain::kTag);
    {
        kite::RefPtr<QX_LayerRewardOne> w(one(1, 10001, 1, 0));
        // The header is switched off as soon as the popup is built, before it enters the scene.
        EXPECT_FALSE(header->getHeadInfoMenu()->isEnabled());
        scene()->addChild(w.get(), 4);
        // The click sound needs the popup to be in the scene and some frames to run, unlike the
        // ten-draw sound further down.
        runFrames(2);
        EXPECT_TRUE(played(kClick));
        w->removeFromParent(true);
    }
    kite::AutoreleasePool::drain();
    EXPECT_TRUE(header->getHeadInfoMenu()->isEnabled());
    {
        kite::RefPtr<QX_LayerRewardMore2> w(QX_LayerRewardMore2::create(items(4)));
        EXPECT_FALSE(header->getHeadInfoMenu()->isEnabled());
        EXPECT_FALSE(chat->isVisible());
        EXPECT_TRUE(w->getShowRoleInfoPanel());
    }
    // This popup never entered the scene, so it is its destruction, finished by the drain, that
    // turns the header back on. A popup that leaked would leave the header dead.
    kite::AutoreleasePool::drain();
    EXPECT_TRUE(header->getHeadInfoMenu()->isEnabled());
    EXPECT_FALSE(played(kTen));
    {
        kite::RefPtr<QX_LayerRewardTen> w(QX_LayerRewardTen::create(items(1), 1));
        EXPECT_FALSE(header->getHeadInfoMenu()->isEnabled());
        EXPECT_TRUE(played(kTen));  // on building
    }
    kite::AutoreleasePool::drain();
    EXPECT_TRUE(header->getHeadInfoMenu()->isEnabled());
}

TEST_F(PopupsTest, ScrollsOfTheListPopups) {
    cellsOf(100, 120);
    QX_LayerRewardMore* probe = QX_LayerRewardMore::create(items(1));
    sizedLayout(probe->layoutDeclaration(), QX_LayerRewardMore::kLayoutFile, "m_pNodeScroll", kite::Size(500, 150));
    sizedLayout(probe->layoutDeclaration(), QX_LayerRewardMore2::kLayoutFile, "m_pNodeScroll", kite::Size(300, 200));
    QX_LayerRewardMore* more = QX_LayerRewardMore::create(items(3));
    ASSERT_NE(more->getScrollView(), nullptr);
    kite::Node* strip = more->getScrollView()->container();
    EXPECT_EQ(strip->contentSize().width, 500);  // given the area's width: cells centred
    // Three cells of 100 fill 300 of the 500, which leaves 100 on each side. Half a cell further
    // in, at 150, is the centre of the first one.
    EXPECT_FLOAT_EQ(strip->children()[0]->position().x, 150);
    QX_LayerRewardMore2* more2 = QX_LayerRewardMore2::create(items(7));  // three rows of 120
    ASSERT_NE(more2->getScrollView(), nullptr);
    EXPECT_EQ(more2->getScrollView()->direction(), kite::ScrollDirection::Vertical);
    // Seven cells at three to a row (300 / 100) need three rows, 360 high. Moving the container by
    // 200 - 360 = -160 brings its top edge level with the top of the view, so the list starts at
    // its first row.
    EXPECT_FLOAT_EQ(more2->getScrollView()->container()->position().y, 200 - 360);
    EXPECT_EQ(QX_LayerRewardMore::create(items(0))->getScrollView(), nullptr);  // empty: nothing drawn
    // Unlike the popup above, this one still builds its scroll view when it has nothing to show,
    // and it accepts a null list.
    EXPECT_EQ(QX_LayerRewardMoreCard::create(nullptr)->getScrollView()->container()->children().size(), 0u);
}
