// The chapter page window and its entries, the chapter window with its stage
// cells, fights and popups, and the perfect-clear panel, with replies from the
// loopback server.
#include "GameTestHooks.h"
#include "PrivateAccess.h"
#include "PveFixture.h"
#include "QX_ChapterData.h"
#include "QX_ChapterInterface.h"
#include "QX_FunctionActivatedTip.h"
#include "QX_GlobelModalDlgMsgQueue.h"
#include "QX_LayerAbsolvedPage.h"
#include "QX_LayerChapterWnd.h"
#include "QX_LayerRewardMore.h"
#include "QX_LayerStoryPlayer.h"
#include "QX_NodeChapterEntry.h"
#include "QX_NodeDungeonUnit.h"
#include "QX_NodePerfectReward.h"
#include "QX_RoleData.h"
#include "QX_SceneGame.h"
#include "QX_TutorialMgr.h"
#include "kite/render/Sprite.h"
#include "kite/testing/EngineTestHooks.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/MenuItem.h"
#include "kite/ui/SpriteMenuItem.h"

namespace qxtest {
// Level and energy have the same member pointer type, so each needs a token type of its own. The
// token is what keeps the two privateMember overloads apart.
struct TokenOfRoleLevel {
    typedef unsigned short QX_RoleData::*type;
    friend type privateMember(TokenOfRoleLevel);
};
template struct PrivateMember<TokenOfRoleLevel, &QX_RoleData::m_Level>;
struct TokenOfRoleEnergy {
    typedef unsigned short QX_RoleData::*type;
    friend type privateMember(TokenOfRoleEnergy);
};
template struct PrivateMember<TokenOfRoleEnergy, &QX_RoleData::m_Energy>;
}  // namespace qxtest

namespace {

// Writes both fields directly, without setters or a server reply. Both values are given on each
// call, so a test that changes only one has to repeat the other, as setRole(19, 50) does for the
// level.
void setRole(unsigned short level, unsigned short energy) {
    QX_RoleData* role = QX_RoleData::getInstance();
    role->*privateMember(qxtest::TokenOfRoleLevel()) = level;
    role->*privateMember(qxtest::TokenOfRoleEnergy()) = energy;
}

// Three normal pages of 10, 3 and 10 chapters, and one hard page.
std::string pageTable() {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root><ChapterPages>";
    // Chapter ids run on from page to page and are not restarted: page 1 has 1 to 10, page 2 has
    // 11 to 13 and page 3 has 14 to 23. The expected stars and slots below rest on this numbering.
    int id = 1;
    for (int page = 1, counts[] = {10, 3, 10}; page <= 3; ++page) {
        xml += "<Page id=\"" + std::to_string(page) + "\" bg=\"bg.png\" battlebg=\"bg/b.jpg\">";
        for (int i = 0; i < counts[page - 1]; ++i, ++id)
            xml += "<chapter id=\"" + std::to_string(id) + "\" name=\"c" + std::to_string(id) +
                   "\" activateIcon=\"chapter_on.png\" disableIcon=\"chapter_off.png\" location=\"50,50\"/>";
        xml += "</Page>";
    }
    return xml + "</ChapterPages></root>";
}

}  // namespace

class ChapterWindowsTest : public PveTest {
protected:
    void SetUp() override {
        // The base class sets up first, and the role values are written after it so that its setup
        // cannot overwrite them. Level 30 and energy 50 are the starting point unless a test calls
        // setRole itself.
        PveTest::SetUp();
        setRole(30, 50);
    }
    void TearDown() override {
        // The popup queue is a singleton, so popups still waiting would carry over into the next
        // test. They are dropped before the base class takes its own setup down.
        QX_GlobelModalDlgMsgQueue::getInstance()->clearMsg();
        PveTest::TearDown();
    }
    template <class T>
    static T* findIn(kite::Node* node) {
        // Searches depth first and tests the node itself before its children, so the first match
        // in child order is returned, or null if the tree has none. The starting node must not be
        // null, because its children are read when the cast fails.
        if (auto* t = dynamic_cast<T*>(node)) return t;
        for (kite::Node* child : node->children())
            if (T* t = findIn<T>(child)) return t;
        return nullptr;
    }
    // The window of chapter 5 with its stage states (1041 at 2 stars, 1042 never won).
    kite::RefPtr<QX_LayerChapterWnd> chapterFive(QX_ChapterInterface** out = nullptr) {
        return chapterFiveWindow(2, out);
    }
};

TEST_F(ChapterWindowsTest, PagesArrowsTabsAndEntries) {
    // The configuration is dropped before the new page table is written, so that the next query
    // reads this table and not pages it had already loaded.
    QX_AbsolvedConfigure::destroyInstance();
    dirs_->writeResource("config/chapter/chapter_group1.xml", pageTable());
    // Chapter 15 is current and 14 is perfect. Both are on page 3, where slot n shows chapter 13 +
    // n, so slots 1, 2 and 3 cover the perfect, the current and the locked state.
    ASSERT_TRUE(progress({{1, 1501, 15}, {2, 2001, 101}}, {14}));
    // The names match the icons in the page table, and the frames are registered before the page
    // is built so that its entries can find them. Keeping the pointers allows an exact comparison
    // later.
    kite::SpriteFrame* open = kite::EngineTestHooks::addFrame("chapter_on.png", kite::Size(90, 90));
    kite::SpriteFrame* shut = kite::EngineTestHooks::addFrame("chapter_off.png", kite::Size(90, 90));
    kite::RefPtr<QX_LayerAbsolvedPage> page(dynamic_cast<QX_LayerAbsolvedPage*>(chapters()->createFunctionDialog()));
    ASSERT_TRUE(page);
    scene()->addChild(page.get());
    // Progress on page 3: the left arrow, no right one.
    EXPECT_EQ(page->getPageId(), 3);
    EXPECT_EQ(page->getChapterCount(), 10);
    EXPECT_TRUE(page->getLeftButton()->isVisible());
    EXPECT_FALSE(page->getRightButton()->isVisible());
    EXPECT_EQ(page->getDelta(), 100.0f);
    // Entries: 14 perfect, 15 current, 16 locked.
    auto entry = [&](int slot) { return dynamic_cast<QX_NodeChapterEntry*>(page->getSlot(slot)->childByTag(0)); };
    // The entry is fetched from its slot on each call and not kept, because turning the page
    // changes what a slot holds. Slot 3 is checked for null first since the lines below call
    // through the result.
    ASSERT_NE(entry(3), nullptr);
    EXPECT_EQ(entry(1)->shownStars(), 3);
    EXPECT_EQ(entry(2)->shownStars(), 1);
    EXPECT_TRUE(entry(2)->isActive());
    EXPECT_EQ(entry(3)->shownStars(), 0);
    EXPECT_FALSE(entry(3)->isActive());
    // Its icon in every state of the entry's button: the open look up to the current chapter, the locked after.
    auto frameOf = [](kite::Node* image) {
        // A null image or one that is not a sprite yields null, so a missing picture shows up as a
        // failed comparison and not as a crash.
        auto* sprite = dynamic_cast<kite::Sprite*>(image);
        return sprite ? sprite->displayFrame() : nullptr;
    };
    for (int slot : {1, 2, 3}) {
        kite::SpriteMenuItem* icon = entry(slot)->getIcon();
        ASSERT_NE(icon, nullptr);
        // Slot 3 is chapter 16, the first one after the current chapter, so it must use the closed
        // frame in all three button states.
        kite::SpriteFrame* look = slot == 3 ? shut : open;
        EXPECT_EQ(frameOf(icon->normalImage()), look) << slot;
        EXPECT_EQ(frameOf(icon->selectedImage()), look) << slot;
        EXPECT_EQ(frameOf(icon->disabledImage()), look) << slot;
    }
    // 10, 3, 10 chapters.
    page->onTurnleftClicked(nullptr, 0);
    EXPECT_EQ(page->getChapterCount(), 3);
    EXPECT_FALSE(page->getSlot(4)->isVisible());
    EXPECT_TRUE(page->getRightButton()->isVisible());
    // Slot 1 is now chapter 11. It lies before the current chapter 15 and is not in the perfect
    // set, so it shows two stars.
    EXPECT_EQ(entry(1)->shownStars(), 2);  // complete
    page->onFlipLeft();
    EXPECT_EQ(page->getPageId(), 1);
    EXPECT_FALSE(page->getLeftButton()->isVisible());
    page->onFlipLeft();  // no arrow: nothing
    EXPECT_EQ(page->getPageId(), 1);
    // Two turns lead from page 1 over the short page 2 back to page 3. Slots that page 2 had
    // hidden must be shown again, which the check of slot 10 confirms.
    page->onFlipRight();
    page->onFlipRight();
    EXPECT_EQ(page->getChapterCount(), 10);
    EXPECT_TRUE(page->getSlot(10)->isVisible());

    // The god tab changes nothing; the hard tab opens at level 20.
    page->onGodClicked(nullptr);
    EXPECT_EQ(page->getType(), 1);
    EXPECT_TRUE(page->getNormalEffect()->isVisible());
    // One level below the limit the tab only shows the toast and the type stays 1. Exactly level
    // 20 is enough, as the second click shows.
    setRole(19, 50);
    page->onHardClicked(nullptr);
    EXPECT_EQ(toastText(), QX_LayerAbsolvedPage::kHardLockedText);
    EXPECT_EQ(page->getType(), 1);
    setRole(20, 50);
    page->onHardClicked(nullptr);
    EXPECT_EQ(page->getType(), 2);
    EXPECT_TRUE(page->getHardEffect()->isVisible());
    EXPECT_FALSE(page->getNormalEffect()->isVisible());
}

TEST_F(ChapterWindowsTest, EnergyLineCellsAndScroll) {
    ASSERT_TRUE(progress({{1, 1043, 5}}, {}));
    ASSERT_TRUE(serverTime(1000000));
    QX_RoleData* role = QX_RoleData::getInstance();
    role->setEnergyMax(60);
    // The next point is due 125 seconds after the server time set above, which the label shows as
    // 02:05. The countdown needs that time reply first, since it is taken from the server's time.
    role->setNextEnergyTime(1000125);
    setRole(30, 40);
    kite::RefPtr<QX_LayerChapterWnd> window = chapterFive();
    ASSERT_TRUE(window);
    runFrames(2);
    EXPECT_EQ(std::string(window->getEnergyLabel()->string()), "剩余精力：40/60");
    EXPECT_EQ(std::string(window->getNextEnergyLabel()->string()), "下次回复：02:05");
    setRole(30, 60);
    // Energy has reached its maximum of 60, so no recovery is pending and dashes replace the time,
    // even though the stored recovery time still lies ahead.
    runFrames(2);
    EXPECT_EQ(std::string(window->getNextEnergyLabel()->string()), "下次回复：--:--");

    // Stages: 1041 its info, the others their max; fightable up to 1043.
    ASSERT_EQ(window->stages().size(), 5u);
    EXPECT_EQ(window->stages()[0]->getBestScore(), 2);
    // Stage 1041 has a state from the server, and its rest of 2 replaces the 3 from the table.
    // Stage 1043 has no state, so it keeps its full 3.
    EXPECT_EQ(window->stages()[0]->getLeftTime(), 2);
    EXPECT_EQ(window->stages()[2]->getLeftTime(), 3);
    EXPECT_TRUE(window->stages()[2]->getIsCanTouch());
    EXPECT_FALSE(window->stages()[3]->getIsCanTouch());
    // The cell of a locked stage: battle button off; never passed and fightable: highlight.
    kite::RefPtr<QX_NodeDungeonUnit> locked(QX_NodeDungeonUnit::create(window->stages()[3].get(), 0, false));
    EXPECT_FALSE(locked->getMenuItemSprite()->isEnabled());
    kite::RefPtr<QX_NodeDungeonUnit> open(QX_NodeDungeonUnit::create(window->stages()[1].get(), 0, false));
    EXPECT_TRUE(open->getMenuItemSprite()->isEnabled());
    EXPECT_TRUE(open->node("m_pNodeBattleWarn")->isVisible());
    // Stage 1042 has a maximum of 0 and still counts as fightable, so the button and the highlight
    // do not depend on the times left.
    EXPECT_EQ(std::string(open->label("lefttimes")->string()), "0/0");
    EXPECT_EQ(std::string(open->label("m_pMoney")->string()), "500");
    EXPECT_EQ(std::string(open->label("m_pItem0Name")->string()), " ");  // no such drop
    // A second argument of 12 is refused with null, so a caller has to check the result before
    // using the cell.
    EXPECT_EQ(QX_NodeDungeonUnit::create(window->stages()[1].get(), 12, false), nullptr);
    // Sweep group at the sweep level with three stars; below it the stars.
    window->stages()[0]->setBestScore(3);
    // The sweep group needs three stars and the role level at or above the limit. Level 30 against
    // a limit of 40 leaves the stars visible; lowering the limit to 30 shows the sweep group, so
    // an equal level is enough.
    role->setRoleSweepLimit(40);
    kite::RefPtr<QX_NodeDungeonUnit> stars(QX_NodeDungeonUnit::create(window->stages()[0].get(), 0, false));
    EXPECT_FALSE(stars->node("m_pNodeSweep")->isVisible());
    EXPECT_TRUE(stars->node("star3")->isVisible());
    role->setRoleSweepLimit(30);
    kite::RefPtr<QX_NodeDungeonUnit> sweep(QX_NodeDungeonUnit::create(window->stages()[0].get(), 0, false));
    EXPECT_TRUE(sweep->node("m_pNodeSweep")->isVisible());
    // The table shows the five stages, the first at the top.
    EXPECT_EQ(window->getTable()->cellCount(), 5u);
    EXPECT_GT(QX_NodeDungeonUnit::getCellSize().height, 0.0f);
}

// A stage cell kept past its chapter window (the window's list owned its stage):
// redrawn, it draws as empty and its buttons send nothing.
TEST_F(ChapterWindowsTest, AStageCellKeptPastItsWindowDrawsEmpty) {
    ASSERT_TRUE(progress({{1, 1043, 5}}, {}));
    kite::RefPtr<QX_LayerChapterWnd> window = chapterFive();
    ASSERT_TRUE(window);
    // The cell of stage 1042 (fightable, never passed), as the table drew it.
    kite::RefPtr<QX_NodeDungeonUnit> kept;
    // A table may return no cell for a row, hence the null check inside. The cell is recognised by
    // its stage pointer, and holding it in a RefPtr keeps it alive once the window is gone.
    for (unsigned int i = 0; i < window->getTable()->cellCount() && !kept; ++i)
        if (kite::TableViewCell* row = window->getTable()->cellAtIndex(i))
            if (auto* cell = findIn<QX_NodeDungeonUnit>(row))
                if (cell->getStage() == window->stages()[1].get()) kept = cell;
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->node("m_pNodeBattleWarn")->isVisible());
    EXPECT_FALSE(std::string(kept->label("level_name")->string()).empty());
    EXPECT_TRUE(kept->getMenuItemSprite()->isEnabled());

    // All three steps are needed to destroy the window: the scene gives up its reference, then the
    // test does, and draining the pool drops those still waiting for release. With one left, the
    // stage would still exist and the case would not be reached.
    window->removeFromParent();
    window = nullptr;
    kite::AutoreleasePool::drain();
    kept->onResetWnd();
    // The cell does not own its stage, so it has to notice that the stage is gone and answer null.
    // A plain pointer kept here would now point into freed memory.
    EXPECT_EQ(kept->getStage(), nullptr) << "its stage went with the window's list";
    // The labels are cleared to an empty string, which differs from the single blank that a live
    // cell shows for a missing drop.
    for (const char* name : {"level_name", "lefttimes", "costEnergy", "m_pExp", "m_pItem0Name"})
        EXPECT_EQ(std::string(kept->label(name)->string()), "") << name;
    EXPECT_FALSE(kept->getMenuItemSprite()->isEnabled());
    for (const char* name : {"m_pNodeBattleWarn", "m_pNodeSweep", "m_pNodeStar", "m_pNodeHpBar"})
        EXPECT_FALSE(kept->node(name)->isVisible()) << name;
    const size_t before = server.frameCount();
    // The handlers are called directly, so the disabled button does not stand in the way. Each has
    // to cope with the missing stage by itself, and no frame may reach the server.
    kept->onBattleClick(nullptr);
    kept->onSweepClick(nullptr);
    kept->onGoSweepClick(nullptr);
    runFrames(2);
    EXPECT_EQ(server.frameCount(), before);
}

TEST_F(ChapterWindowsTest, FightRequestStoryAndReply) {
    ASSERT_TRUE(progress({{1, 1043, 5}}, {}));
    kite::RefPtr<QX_LayerChapterWnd> window = chapterFive();
    ASSERT_TRUE(window);
    QX_DungeonData* second = window->stages()[1].get();

    // Energy 0: no story, the request at once.
    qxtest::GameTestHooks::addStageStory(1042, 1, {"before"});
    // A story is registered for this stage, but with no energy it is skipped and the request
    // leaves on the click itself.
    setRole(30, 0);
    size_t before = server.frameCount();
    window->onBattleClicked(second);
    std::vector<Bytes> sent = requestsFrom(before);
    ASSERT_EQ(sent.size(), 1u);
    // Id 0x27DE is 10206. Type 1 follows, then the stage as a 16-bit value: 0x0412 = 4 * 256 + 18
    // = 1042.
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x08, 0x00, 0x27, 0xDE, 0x01, 0x04, 0x12}));
    // The window keeps the stage it asked for. The reply written further down has no stage id in
    // it, so the result can only be matched through this context.
    EXPECT_EQ(window->fightContext().stage, 1042);

    // With energy the story first, the request at its end.
    setRole(30, 20);
    clearBoxes();
    before = server.frameCount();
    window->onBattleClicked(second);
    runFrames(2);
    // The click has been handled and frames have run, yet nothing was sent: the request waits for
    // the story. The story has a single line, so one press on next ends it and releases exactly
    // one request.
    EXPECT_EQ(server.frameCount(), before);
    QX_LayerStoryPlayer* story = findIn<QX_LayerStoryPlayer>(scene());
    ASSERT_NE(story, nullptr);
    story->onNextClicked(nullptr);
    EXPECT_EQ(requestsFrom(before).size(), 1u);

    // A refusal (code 2) changes nothing; a cut reply does not take the window down.
    clearBoxes();
    ASSERT_TRUE(reply(10207, [](QX_MsgBuffer& b) {
        b.writeU8(2);
        b.writeU16(0);
    }));
    EXPECT_EQ(window->stages()[1]->getBestScore(), 0);
    // The code says success but the record behind it is missing. The window must not count this as
    // a win, so the score of stage 1042 stays 0.
    ASSERT_TRUE(reply(10207, [](QX_MsgBuffer& b) { b.writeU8(1); }));
    EXPECT_EQ(window->stages()[1]->getBestScore(), 0);
}

TEST_F(ChapterWindowsTest, PerfectPanelStatesAndClaim) {
    ASSERT_TRUE(progress({{1, 1043, 5}}, {}));
    QX_ChapterInterface* five = nullptr;
    kite::RefPtr<QX_LayerChapterWnd> window = chapterFive(&five);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->perfectState(), 1);
    // The holder keeps the empty reward list alive for the panels created from the raw pointer
    // throughout the test.
    kite::RefPtr<kite::ObjectArray> holdList(kite::ObjectArray::create());
    kite::ObjectArray* list = holdList.get();
    struct Case {
        int state;
        bool give, giveEnabled, cannot;
    } cases[] = {{1, false, false, true}, {2, true, true, false}, {3, true, false, false}};
    for (const Case& c : cases) {
        kite::RefPtr<QX_NodePerfectReward> panel(QX_NodePerfectReward::create(list, c.state));
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->getGiveButton()->isVisible(), c.give) << c.state;
        EXPECT_EQ(panel->getGiveButton()->isEnabled(), c.giveEnabled) << c.state;
        EXPECT_EQ(panel->getCanNotGiveButton()->isVisible(), c.cannot) << c.state;
    }

    // Claim: 10208 {chapter}; {01}: the reward popup at the queue's front, claimed.
    kite::RefPtr<QX_NodePerfectReward> panel(QX_NodePerfectReward::create(list, 2));
    // The panel works through its owner: the request needs the window's chapter, and a successful
    // reply marks the window as claimed. The link must not keep the window alive, as the last part
    // of the test shows.
    panel->setOwner(window.get());
    scene()->addChild(panel.get());
    QX_ResWindow* waiting = QX_ResWindow::create();
    // This popup is queued before the claim so that the order can be checked. A reward popup added
    // at the end would have to wait behind it.
    QX_GlobelModalDlgMsgQueue::getInstance()->addMsgWnd(waiting);
    const size_t before = server.frameCount();
    panel->onCommitClicked(nullptr);
    std::vector<Bytes> sent = requestsFrom(before);
    ASSERT_EQ(sent.size(), 1u);
    // Id 0x27E0 is 10208. The body is the 16-bit chapter alone, without the type byte that the
    // fight request has, so the frame is 7 bytes long.
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x07, 0x00, 0x27, 0xE0, 0x00, 0x05}));
    ASSERT_TRUE(reply(10209, [](QX_MsgBuffer& b) { b.writeU8(1); }));
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_TRUE(window->isRewardClaimed());
    // The claim is written into the battle info as well as the window. The perfect flag alone
    // gives a chapter three stars, so the chapter reflects it without another 10204 request.
    EXPECT_EQ(five->getBattleInfo()->getPerfect(), 1);
    // The claim popup shows before the popup that was already waiting.
    EXPECT_NE(shownPopup<QX_LayerRewardMore>(), nullptr);
    EXPECT_EQ(waiting->parent(), nullptr);
    // A popup leaves the queue when it is shown. The reward popup has therefore gone, and the one
    // message left is the popup that was there before it.
    ASSERT_EQ(QX_GlobelModalDlgMsgQueue::getInstance()->msgCount(), 1u);
    EXPECT_EQ(QX_GlobelModalDlgMsgQueue::getInstance()->msgAtIndex(0), waiting);

    // {02}, {03}: toasts only.
    for (auto [code, text] : {std::pair<int, const char*>{2, "不能再次领取"}, {3, "未完美通关"}}) {
        clearBoxes();
        // The code is captured by an initializer because C++17 does not let a lambda capture a
        // structured binding by its plain name.
        ASSERT_TRUE(reply(10209, [code = code](QX_MsgBuffer& b) { b.writeU8(static_cast<unsigned char>(code)); }));
        EXPECT_EQ(toastText(), text);
    }

    // The window replaced while a panel waits: the panel only closes.
    kite::RefPtr<QX_NodePerfectReward> orphan(QX_NodePerfectReward::create(list, 2));
    orphan->setOwner(window.get());
    scene()->addChild(orphan.get());
    // Removing the window, dropping the reference and draining the pool destroys it while the
    // panel lives on in its own RefPtr and in the scene.
    window->removeFromParent();
    window = nullptr;
    kite::AutoreleasePool::drain();
    EXPECT_EQ(orphan->getOwner(), nullptr);
    const size_t quiet = server.frameCount();
    // Without an owner there is no chapter to claim for, so a commit sends nothing. Close is
    // pressed after it to show that a second call on the already orphaned panel does no harm and
    // leaves it out of the scene.
    orphan->onCommitClicked(nullptr);
    orphan->onCloseClick(nullptr);
    runFrames(2);
    EXPECT_EQ(server.frameCount(), quiet);
    EXPECT_EQ(orphan->parent(), nullptr);
}

namespace {

// Writes the high half before the low half. A value of 500 becomes a 32-bit 0 followed by a 32-bit
// 500.
void writeU64(QX_MsgBuffer& b, unsigned long long v) {
    b.writeU32(static_cast<unsigned int>(v >> 32));
    b.writeU32(static_cast<unsigned int>(v));
}

// A won chapter battle: two fighters, one step, result 1; a reward block of 40
// experience and 150 coins; `stars`.
void writeWonFight(QX_MsgBuffer& b, unsigned char stars) {
    // Code 1 is the one that is followed by a fight record. The 16-bit value after it is part of
    // the fixed start and is written for a refusal too.
    b.writeU8(1);
    b.writeU16(0);
    b.writeU16(2);
    for (int side : {1, -1}) {
        writeU64(b, side > 0 ? 1 : 2);
        b.writeU16(1001);
        // The side is a signed byte on the wire. Going through signed char first makes -1 the byte
        // 0xFF, while 1 stays 0x01.
        b.writeU8(static_cast<unsigned char>(static_cast<signed char>(side)));
        writeU64(b, 500);
        writeU64(b, 500);
        b.writeU32(0);
        b.writeU8(0);
    }
    b.writeU16(1);
    b.writeU8(1);
    b.writeU8(1);
    b.writeU16(1);
    b.writeU8(static_cast<unsigned char>(-1));
    b.writeU8(0);
    // The negative amount goes out in two's complement, so -500 is written as 0xFFFFFE0C and reads
    // back as -500 in a signed 32-bit field.
    b.writeU32(static_cast<unsigned int>(-500));
    b.writeU8(0x10);
    b.writeU8(1);  // result
    b.writeU16(1);
    b.writeU32(0);
    b.writeU32(40);
    b.writeU16(0);
    b.writeU32(150);
    b.writeU16(0);
    b.writeU16(0);
    b.writeU32(0);
    // The stars close the reward block and are the one value that callers choose. All fields
    // before them have to be written in full, or the reader would take another byte for the stars.
    b.writeU8(stars);
}

}  // namespace

TEST_F(ChapterWindowsTest, AWonLastStageShowsItsPopupsInOrderAfterTheBattleCloses) {
    // Progress stands on the chapter's last stage, and the reply below gives the other four three
    // stars out of a total of five. One win at three stars thus completes the chapter and makes it
    // perfect at once.
    ASSERT_TRUE(progress({{1, 1045, 5}}, {}));
    QX_ChapterInterface* five = nullptr;
    config()->queryChapterInterface(1, 1, 5, &five);
    five->requestBattleInfo();
    ASSERT_TRUE(reply(10204, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.writeU16(5);
        b.writeU8(0);
        b.writeU16(4);
        for (unsigned short id : {1041, 1042, 1043, 1044}) {
            b.writeU16(id);
            b.writeU16(1);
            b.writeU8(3);
        }
        b.writeU16(5);
    }));
    kite::RefPtr<QX_LayerChapterWnd> window(dynamic_cast<QX_LayerChapterWnd*>(five->createFunctionDialog()));
    ASSERT_TRUE(window);
    // The window hangs on the home scene because the battle runs as a scene of its own on top.
    // Popping the battle brings this scene back with the window still in it.
    home_->addChild(window.get());
    qxtest::GameTestHooks::addStageStory(1045, 2, {"after"});
    QX_TutorialMgr::getInstance()->setSkipTutorial(true);
    // Level 4 is in force when the fight is requested and level 5 when its reply arrives. The
    // unlock tips depend on that difference, so the two calls must stay on either side of the
    // click.
    setRole(4, 0);
    window->onBattleClicked(window->stages()[4].get());
    setRole(5, 0);  // the fight gains a level that opens two features with a tip
    ASSERT_TRUE(reply(10207, [](QX_MsgBuffer& b) { writeWonFight(b, 3); }));
    QX_GlobelModalDlgMsgQueue* queue = QX_GlobelModalDlgMsgQueue::getInstance();

    // While the battle plays nothing shows.
    ASSERT_NE(QX_SceneGame::runningBattle(), nullptr);
    // The frames give the queue a chance to show something too early. The popups must already be
    // queued, yet the bar stays empty as long as the battle scene runs.
    runFrames(3);
    EXPECT_EQ(bar_->childCount(), 0u);
    // The five are the story, the perfect panel, the report box and one tip for each of the two
    // features opened by the new level.
    EXPECT_EQ(queue->msgCount(), 5u);

    // The battle closes: the story, the perfect-clear panel, the "战报" box, the unlock tips, one at a time.
    director()->popScene();
    // One step after the pop lets the home scene run again, and the queue shows its first popup.
    // From here each popup has to be closed before the next is looked for, because only one is up
    // at a time.
    step();
    ASSERT_EQ(scene(), home_);
    auto* story = shownPopup<QX_LayerStoryPlayer>();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(bar_->childCount(), 1u);
    story->onNextClicked(nullptr);
    auto* panel = shownPopup<QX_NodePerfectReward>();
    ASSERT_NE(panel, nullptr);
    panel->onCloseClick(nullptr);
    auto* box = shownPopup<QX_MessageBox2>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(std::string(box->getTitleLabel()->string()), QX_LayerChapterWnd::kReportTitle);
    box->onBackClicked(nullptr, 0);  // "继续本章"
    EXPECT_NE(shownPopup<QX_FunctionActivatedTip>(), nullptr);
    EXPECT_EQ(queue->msgCount(), 1u) << "the second tip waits for the first";
}

TEST_F(ChapterWindowsTest, LastStageAtThreeStarsQueuesStoryPanelAndBoxOnce) {
    ASSERT_TRUE(progress({{1, 1045, 5}}, {}));
    QX_ChapterInterface* five = nullptr;
    config()->queryChapterInterface(1, 1, 5, &five);
    five->requestBattleInfo();
    ASSERT_TRUE(reply(10204, [](QX_MsgBuffer& b) {
        b.writeU8(1);
        b.writeU16(5);
        b.writeU8(0);
        b.writeU16(4);
        for (unsigned short id : {1041, 1042, 1043, 1044}) {
            b.writeU16(id);
            b.writeU16(1);
            b.writeU8(3);
        }
        b.writeU16(5);
    }));
    kite::RefPtr<QX_LayerChapterWnd> window(dynamic_cast<QX_LayerChapterWnd*>(five->createFunctionDialog()));
    ASSERT_TRUE(window);
    scene()->addChild(window.get());
    qxtest::GameTestHooks::addStageStory(1045, 2, {"after"});
    QX_TutorialMgr::getInstance()->setSkipTutorial(false);  // the tutorial runs: one button
    // The level is the same before and after this fight, so no unlock tips join the queue and the
    // count below is three, not five.
    setRole(30, 0);
    window->onBattleClicked(window->stages()[4].get());
    ASSERT_TRUE(reply(10207, [](QX_MsgBuffer& b) { writeWonFight(b, 3); }));
    QX_GlobelModalDlgMsgQueue* queue = QX_GlobelModalDlgMsgQueue::getInstance();
    // The messages can be read by index because the battle is still running and none has been
    // shown yet. After it closed, the first would already have left the queue.
    ASSERT_EQ(queue->msgCount(), 3u);
    EXPECT_NE(dynamic_cast<QX_LayerStoryPlayer*>(queue->msgAtIndex(0)), nullptr);
    EXPECT_NE(dynamic_cast<QX_NodePerfectReward*>(queue->msgAtIndex(1)), nullptr);
    auto* box = dynamic_cast<QX_MessageBox2*>(queue->msgAtIndex(2));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(std::string(box->getTitleLabel()->string()), QX_LayerChapterWnd::kReportTitle);
    // The text names the chapter and offers the next one, which this win has just opened.
    EXPECT_EQ(std::string(box->getTextLabel()->string()), "训练师你已经成功通关了\"五\".\n可以开始下一章节");
    EXPECT_FALSE(box->getCancelButton()->isVisible());
    EXPECT_TRUE(window->isChapterComplete());
    EXPECT_TRUE(chapters()->isDungeonPerfect(5));
    // The tutorial manager is a singleton, so the flag is set back before the second fight and for
    // the tests that follow.
    QX_TutorialMgr::getInstance()->setSkipTutorial(true);

    // Again: no first clear, no second box; the panel again (not claimed).
    queue->clearMsg();
    // The queue was emptied first so that only what this repeat adds is counted. Stage 1045
    // already has a result, so neither the story nor the box returns. The panel does, since the
    // chapter is still perfect and its reward has not been claimed.
    window->onBattleClicked(window->stages()[4].get());
    ASSERT_TRUE(reply(10207, [](QX_MsgBuffer& b) { writeWonFight(b, 3); }));
    ASSERT_EQ(queue->msgCount(), 1u);
    EXPECT_NE(dynamic_cast<QX_NodePerfectReward*>(queue->msgAtIndex(0)), nullptr);
}
