// The entrance kinds and the concrete entrances: level looks, locked clicks,
// banners, badges, the replies and notifications that redraw them, and their
// registrations; the attention timelines of command entrances, hover icons and
// banners, and what a press on each hover icon opens.
#include "FunctionEntryBuild.h"
#include "HomeFixture.h"
#include "QX_ActivatyMainLayer.h"
#include "QX_ActivatyMgr.h"
#include "QX_AprCardData.h"
#include "QX_BackpackInterface.h"
#include "QX_ChampionshipEntryDialog.h"
#include "QX_ChangeCoinInterface.h"
#include "QX_CommandFormation.h"
#include "QX_CommandFriend.h"
#include "QX_CommandHome.h"
#include "QX_ComposeInterface.h"
#include "QX_ConfigActivatyInterface.h"
#include "QX_DailyRewrdInfo.h"
#include "QX_DataFriend.h"
#include "QX_EventMgr.h"
#include "QX_FriendMgr.h"
#include "QX_FunctionAprCardInterface.h"
#include "QX_FunctionBudokanInterface.h"
#include "QX_FunctionFestival.h"
#include "QX_GiftsInterface.h"
#include "QX_ItemData.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerBackpack.h"
#include "QX_LayerEventChangeCoin.h"
#include "QX_LayerHome.h"
#include "QX_MailData.h"
#include "QX_MoneyEevntMgr.h"
#include "QX_NodeActivatyEntry.h"
#include "QX_NodeAprCardEntry.h"
#include "QX_NodeBackpackEntry.h"
#include "QX_NodeBigWorldEntry.h"
#include "QX_NodeBudokanEntry.h"
#include "QX_NodeChangeCoinEntry.h"
#include "QX_NodeComposeEntry.h"
#include "QX_NodeConfigActivatyEntry.h"
#include "QX_NodeEmailEntry.h"
#include "QX_NodeFestivalEntery.h"
#include "QX_NodeFormationEntry.h"
#include "QX_NodeFriendEntry.h"
#include "QX_NodeGiftEntry.h"
#include "QX_NodeHomeEntry.h"
#include "QX_NodeKingEntry.h"
#include "QX_NodeSubActivatyEntry.h"
#include "QX_ShopMgr.h"
#include "QX_TeamData.h"
#include "QX_TutorialMgr.h"
#include "kite/base/Log.h"
#include "kite/layout/TimelineManager.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/services/NotificationCenter.h"
#include "kite/testing/EngineTestHooks.h"

namespace {

// Replaces the click handler with a counter, so a test can tell a press that reached the interface
// from one stopped by the entrance's level check. The base class's own handling does not run.
class CountingCompose : public QX_ComposeInterface {
public:
    void onEntryClicked(kite::Object*) override { ++clicks; }
    int clicks = 0;
};

// Counts presses instead of opening the tower. It is inserted in QX_FunctionMgr under 402, where
// the banner test expects the count to stay at zero.
class CountingBudokan : public QX_FunctionBudokanInterface {
public:
    void onEntryClicked(kite::Object*) override { ++clicks; }
    int clicks = 0;
};

// The counterpart of CountingBudokan for id 403, whose banner is enabled, so its count is expected
// to rise by one.
class CountingArena : public TestFunction {
public:
    CountingArena() : TestFunction(403, {}, nullptr) {}
    void onEntryClicked(kite::Object*) override { ++clicks; }
    int clicks = 0;
};

// Answers the gift entry from two records that a test can change at will. A kind other than the
// second or third gets null.
class Gifts : public QX_GiftsInterface {
public:
    // Hands out a borrowed pointer: the RefPtr members below keep the records alive, so a caller
    // may use the result for as long as this object lives and its members are not reassigned.
    QX_DailyRewrdInfo* getInfoByType(EGiftType kind) const override {
        return kind == kGiftTypeSecond ? second.get() : kind == kGiftTypeThird ? third.get() : nullptr;
    }
    kite::RefPtr<QX_DailyRewrdInfo> second = kite::RefPtr<QX_DailyRewrdInfo>::adopt(new QX_DailyRewrdInfo(0));
    kite::RefPtr<QX_DailyRewrdInfo> third = kite::RefPtr<QX_DailyRewrdInfo>::adopt(new QX_DailyRewrdInfo(0));
};

// Adopts the reference that comes with new, the one other tests here give back with an explicit
// release(). The object therefore lives exactly as long as its RefPtr holders and needs no
// release() of its own.
template <class T>
kite::RefPtr<T> made() {
    return kite::RefPtr<T>::adopt(new T());
}

// Yields null for a null image as well as for a node that is not a sprite, because dynamic_cast
// passes null through. Compared with a registered frame, either case fails the expectation instead
// of crashing.
kite::SpriteFrame* frameOf(kite::Node* image) {
    kite::Sprite* sprite = dynamic_cast<kite::Sprite*>(image);
    return sprite ? sprite->displayFrame() : nullptr;
}

}  // namespace

class EntranceTest : public HomeTest {};

// The four levels bracket the threshold of 7: 6 is the last locked level and 7 the first open one,
// with 1 and 30 as values well away from it.
TEST_F(EntranceTest, AnEntranceButtonShowsTheLookOfThePlayersLevel) {
    // The four frames are separate objects registered before an entry is built, so comparing
    // pointers is enough to tell the on look from the off look, for the icon and for the name
    // alike.
    kite::SpriteFrame* on = kite::EngineTestHooks::addFrame("func_201_on", kite::Size(80, 40));
    kite::SpriteFrame* off = kite::EngineTestHooks::addFrame("func_201_off", kite::Size(80, 40));
    kite::SpriteFrame* nameOn = kite::EngineTestHooks::addFrame("name_201_on", kite::Size(60, 20));
    kite::SpriteFrame* nameOff = kite::EngineTestHooks::addFrame("name_201_off", kite::Size(60, 20));
    kite::RefPtr<QX_ComposeInterface> compose = made<QX_ComposeInterface>();
    struct Case {
        unsigned short level;
        bool enabled;
    };
    for (const Case& c : {Case{1, false}, Case{6, false}, Case{7, true}, Case{30, true}}) {
        // The level has to be set before the entry is built, because nothing in this loop redraws
        // it afterwards. A fresh entry per pass also keeps one level's look from leaking into the
        // next.
        RoleLevel::set(c.level);
        kite::RefPtr<QX_NodeComposeEntry> entry(NSGameFunction::buildEntry<QX_NodeComposeEntry>(compose.get()));
        ASSERT_NE(entry.get(), nullptr);
        EXPECT_EQ(entry->isEnabled(), c.enabled) << c.level;
        EXPECT_EQ(frameOf(entry->MenuIcon->normalImage()), c.enabled ? on : off) << c.level;
        // The disabled image is expected to carry the same frame as the normal one. At level 6
        // both hold the off frame, so the look does not depend on which of the two images the menu
        // item draws.
        EXPECT_EQ(frameOf(entry->MenuIcon->disabledImage()), c.enabled ? on : off) << c.level;
        EXPECT_EQ(entry->sprite_name->displayFrame(), c.enabled ? nameOn : nameOff) << c.level;
        // The status, flag and event nodes start hidden at locked and open levels alike; a badge
        // or attention state has to switch them on.
        for (kite::Node* mark : {static_cast<kite::Node*>(entry->open_status.get()), entry->node_flag_1.get(),
                                 entry->node_flag_2.get(), entry->node_event.get()})
            EXPECT_FALSE(mark->isVisible());
    }
    // Only its own interface binds it.
    kite::RefPtr<QX_BackpackInterface> other = made<QX_BackpackInterface>();
    // Binding checks the kind of the interface, not just that one was given: a mismatch gives null
    // in both directions tried here, so callers have to test the result before using it.
    EXPECT_EQ(NSGameFunction::buildEntry<QX_NodeComposeEntry>(other.get()), nullptr);
    EXPECT_EQ(NSGameFunction::buildEntry<QX_NodeHomeEntry>(compose.get()), nullptr);
}

// Runs one entry through both sides of the gate. At level 6 the press ends in a toast and a log
// line with the count still 0; at level 7 the same press reaches the interface and the count
// becomes 1.
TEST_F(EntranceTest, ALockedClickShowsTheFilledTextAndNeverReachesTheInterface) {
    RoleLevel::set(6);
    kite::RefPtr<CountingCompose> compose = made<CountingCompose>();
    kite::RefPtr<QX_NodeComposeEntry> entry(NSGameFunction::buildEntry<QX_NodeComposeEntry>(compose.get()));
    // Has to exist before the press, since the locked click writes the log line looked for below.
    kite::LogCapture log;
    entry->MenuIcon->activate();
    EXPECT_EQ(toastText(), "合成将在7级开放");
    EXPECT_EQ(compose->clicks, 0);
    EXPECT_TRUE(log.hasFragment("function is not opened"));

    RoleLevel::set(7);
    // The level changed under an entry that already exists, so it is redrawn by hand before the
    // second press. Without this the test would depend on something else telling the entry about
    // the new level.
    entry->onResetWnd();
    entry->MenuIcon->activate();
    EXPECT_EQ(compose->clicks, 1);

    // The big-world entry unit goes by its own type (305, level 10).
    RoleLevel::set(9);
    // Created without an interface, so the level it requires has to come from its own type. Level
    // 9 is one short of the 10 named in the toast.
    kite::RefPtr<QX_NodeBigWorldEntry> world(QX_NodeBigWorldEntry::create());
    ASSERT_NE(world.get(), nullptr);
    EXPECT_FALSE(world->isEnabled());
    world->MenuIcon->activate();
    EXPECT_EQ(toastText(), "大世界将在10级开放");
}

TEST_F(EntranceTest, ABannerOfNeedLevelZeroIsDisabledAndIgnoresClicks) {
    // Both functions are in the manager before the banners are created, so a banner finds its
    // function there whether it looks it up on creation or on the press.
    CountingBudokan* tower = new CountingBudokan();
    QX_FunctionMgr::getInstance()->insertFunction(402, tower);
    CountingArena* arena = new CountingArena();
    QX_FunctionMgr::getInstance()->insertFunction(403, arena);
    QX_NodeBudokanEntry* banner = QX_NodeBudokanEntry::create();
    QX_ChampionshipEntryDialog* open = QX_ChampionshipEntryDialog::create();
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(open, nullptr);
    // The banners must be in the running scene, because the press is delivered by an action and
    // runFrames() is what moves that action on.
    scene()->addChild(banner);
    scene()->addChild(open);
    EXPECT_FALSE(banner->isEnabled());
    EXPECT_STREQ(banner->m_pDesLabel->string(), "挑战水晶塔");
    EXPECT_TRUE(open->isEnabled());
    EXPECT_FALSE(open->scroller->swallowsTouches());
    EXPECT_FALSE(open->m_pMenuItemImage->isPressScaling());
    banner->m_pMenuItemImage->activate();
    open->m_pMenuItemImage->activate();
    EXPECT_EQ(arena->clicks, 0);  // one call action: the next frame
    // Two frames are enough for the delayed press to arrive. The arena's count of 1 proves the
    // delay has passed, which is what gives the tower's count of 0 its meaning.
    runFrames(2);
    EXPECT_EQ(tower->clicks, 0);
    EXPECT_EQ(arena->clicks, 1);
    // The unit size is measured once and can be measured again.
    EXPECT_EQ(QX_NodeBannerEntry::getUnitSize(), banner->m_pNodeSize->contentSize());
    // Drops the stored size so that the next getUnitSize() has to measure again. Both measurements
    // must match the size node of a banner that is really on screen.
    QX_NodeBannerEntry::resetUnitSize();
    EXPECT_EQ(QX_NodeBannerEntry::getUnitSize(), banner->m_pNodeSize->contentSize());
}

// The expected 5 is 3 boxes plus 25 / 10 = 2 whole composes. The other rows are chosen to show up
// if counted: the nine of 22001 would give 14, and the pet pieces' 40 / 10 = 4 would give 9. The
// row with a compose number of 0 also guards the division.
TEST_F(EntranceTest, TheBackpackBadgeIsTheSumOfTheBackpacksTwoBadges) {
    RoleLevel::set(1);
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    struct Held {
        unsigned long long uid;
        unsigned short id;
        unsigned char type;
        unsigned short count;
        unsigned short composeNum;
    };
    const Held held[] = {
        {1, 22000, 24, 1, 0}, {2, 22000, 24, 1, 0}, {3, 22000, 24, 1, 0},  // three boxes
        {4, 22001, 25, 9, 0},                                              // another type counts nothing
        {5, 31001, 11, 25, 10},                                            // debris: two composes
        {6, 31002, 16, 40, 0},                                             // debris needing nothing adds nothing
        {7, 31003, 20, 40, 10},                                            // pet pieces are not the backpack's
    };
    for (const Held& h : held) {
        // Id 22000 occurs three times in the table, so its template is added on the first pass and
        // found again on the next two.
        if (items->getItemTemplateByID(h.id) == nullptr) {
            QX_ItemTemplate* tmpl = new QX_ItemTemplate(h.id, h.type);
            tmpl->setComposeNum(h.composeNum);
            items->addItemTemplate(tmpl);
            // Gives back the reference from new. The template stays usable only because the
            // manager keeps a reference of its own, and the same holds for the item released
            // below.
            tmpl->release();
        }
        QX_ItemData* item = new QX_ItemData(h.uid, h.id, 0);
        item->setItemNumber(h.count);
        items->addItemData(item, false);
        item->release();
    }
    // Has to come after the last addItemData() and before the entry is built, since the items were
    // added one by one and the badge is read from the sorted lists.
    items->sortQX_ItemDataArray();
    kite::RefPtr<QX_BackpackInterface> backpack = made<QX_BackpackInterface>();
    kite::RefPtr<QX_NodeBackpackEntry> entry(NSGameFunction::buildEntry<QX_NodeBackpackEntry>(backpack.get()));
    ASSERT_NE(entry.get(), nullptr);
    EXPECT_EQ(entry->getShownCount(), 5u);
    // Ties the entrance to the two counts of the backpack window itself, so the number on the home
    // screen and those inside the window cannot drift apart unnoticed.
    EXPECT_EQ(entry->getShownCount(), QX_LayerBackpack::debrisBadgeCount() + QX_LayerBackpack::itemBadgeCount());
    EXPECT_TRUE(entry->node_flag_2->isVisible());
    EXPECT_STREQ(entry->flag_2->string(), "5");

    // Destroying the manager drops the items, which empties the count. The local pointer items
    // dangles from here on and must not be used again.
    QX_ItemMgr::destroyInstance();
    entry->onResetWnd();
    EXPECT_EQ(entry->getShownCount(), 0u);
    EXPECT_FALSE(entry->node_flag_2->isVisible());
}

// The first case adds both tables, 2 + 1 = 3; the second shows that one empty table does not hide
// the badge; the third that a sum of 0 does.
TEST_F(EntranceTest, TheMailBadgeAddsTheUnreadMailsOfBothTables) {
    struct Case {
        int table1, table2;
        bool shown;
        const char* text;
    };
    for (const Case& c : {Case{2, 1, true, "3"}, Case{0, 4, true, "4"}, Case{0, 0, false, ""}}) {
        QX_MailData::getInstance()->setMailUnRead(kmMailsTableSystem, c.table1);
        QX_MailData::getInstance()->setMailUnRead(kmMailsTablePlayer, c.table2);
        // A nonzero value here makes a wrong sum visible: if this table were included, the first
        // case would read 8 instead of 3, and the third would show a badge.
        QX_MailData::getInstance()->setMailUnRead(kmMailsTableOther, 5);  // not counted
        // The mail entry is built without an interface, by its type 105 alone. The unread counts
        // are set first because the entry is not redrawn after it is built.
        kite::RefPtr<QX_NodeEmailEntry> entry(NSGameFunction::buildTypedEntry<QX_NodeEmailEntry>(nullptr, 105));
        ASSERT_NE(entry.get(), nullptr);
        EXPECT_EQ(entry->m_pNodeFlag2->isVisible(), c.shown) << c.table1 << "," << c.table2;
        // The text is compared only while the badge is shown, so what a hidden label holds is left
        // open.
        if (c.shown) {
            EXPECT_STREQ(entry->m_pTxtFlag2->string(), c.text);
        }
        EXPECT_EQ(entry->m_pNodeEvent2->isVisible(), c.shown);
        // Of the two event nodes only m_pNodeEvent2 follows the badge; m_pNodeEvent stays hidden
        // even with unread mail. Compare the gift and activity icons below, where m_pNodeEvent is
        // expected to show.
        EXPECT_FALSE(entry->m_pNodeEvent->isVisible());
        EXPECT_EQ(entry->getEff(), c.shown);
    }
}

// Both halves build the entry first and push the reply afterwards, so a changed badge can only be
// the work of the entry's reaction to that reply.
TEST_F(EntranceTest, PushedRepliesRedrawTheirEntrancesAtOnce) {
    connect();
    RoleLevel::set(1);
    kite::RefPtr<QX_CommandFriend> friends = made<QX_CommandFriend>();
    kite::RefPtr<QX_NodeFriendEntry> entry(NSGameFunction::buildEntry<QX_NodeFriendEntry>(friends.get()));
    ASSERT_NE(entry.get(), nullptr);
    EXPECT_FALSE(entry->getEffOn());
    // One request and one friend are added after the entry was built. The expected badge of 1
    // shows that the request counts and the friend does not; counting both would give 2.
    QX_DataFriend* request = new QX_DataFriend(77);
    QX_FriendMgr::getInstance()->addRequest(request);
    request->release();
    QX_DataFriend* buddy = new QX_DataFriend(78, true);
    QX_FriendMgr::getInstance()->addFriend(buddy);
    buddy->release();
    ASSERT_TRUE(server.push(LoopbackGameServer::frame(11712, {0x00})));
    // The pushed frame arrives through the socket, so the test runs frames until the effect turns
    // on instead of relying on a fixed number of them.
    ASSERT_TRUE(runFramesUntil([&] { return entry->getEffOn(); }));
    EXPECT_STREQ(entry->flag_2->string(), "1");

    // The formation's badge counts the empty team positions after a team reply.
    kite::RefPtr<QX_CommandFormation> formation = made<QX_CommandFormation>();
    kite::RefPtr<QX_NodeFormationEntry> team(NSGameFunction::buildEntry<QX_NodeFormationEntry>(formation.get()));
    ASSERT_NE(team.get(), nullptr);
    // A marker no count can equal. Without it the label might already hold the expected number,
    // and the wait below would succeed with no redraw at all.
    team->flag_2->setString("x");
    ASSERT_TRUE(server.push(LoopbackGameServer::frame(10412, {})));
    // The expected number is read from the team data and not written out, so the test holds for
    // whatever team the fixture starts with.
    const std::string empty = std::to_string(QX_TeamData::getInstance()->getEmptyCount());
    ASSERT_TRUE(runFramesUntil([&] { return team->flag_2->string() == empty; }));
}

// Nothing announces the new gift counts, neither a reply nor a notification, so the entry has to
// find them by its own check every five seconds.
TEST_F(EntranceTest, TheGiftBadgeShowsWithinFiveSecondsWithoutAReply) {
    kite::RefPtr<Gifts> gifts = made<Gifts>();
    QX_NodeGiftEntry* entry = NSGameFunction::buildTypedEntry<QX_NodeGiftEntry>(gifts.get(), 110);
    ASSERT_NE(entry, nullptr);
    // Puts the entry in the running scene, so that advance() drives its repeating check. The scene
    // also keeps it alive, which is why a raw pointer is enough.
    scene()->addChild(entry);
    EXPECT_FALSE(entry->m_pNodeFlag2->isVisible()) << "no badge before the first five-second check";
    EXPECT_FALSE(entry->getEff());
    // The badge adds the two kinds, 2 + 1 = 3. The counts are set after the entry was built, so
    // the badge can only come from the check that advance() reaches.
    gifts->second->setEnableCount(2);
    gifts->third->setEnableCount(1);
    advance(5.0f);
    EXPECT_TRUE(entry->m_pNodeFlag2->isVisible());
    EXPECT_STREQ(entry->m_pTxtFlag2->string(), "3");
    EXPECT_TRUE(entry->m_pNodeEvent->isVisible());
    EXPECT_TRUE(entry->getEff());
    // The same check must also take the badge away: once both counts are 0, the next five seconds
    // hide it and end the effect.
    gifts->second->setEnableCount(0);
    gifts->third->setEnableCount(0);
    advance(5.0f);
    EXPECT_FALSE(entry->m_pNodeFlag2->isVisible());
    EXPECT_FALSE(entry->getEff());
}

TEST_F(EntranceTest, AHoverIconStartsItsAttentionTimelineOnceAndNotificationsRedrawLater) {
    kite::RefPtr<QX_NodeEmailEntry> entry(NSGameFunction::buildTypedEntry<QX_NodeEmailEntry>(nullptr, 105));
    entry->setEff(true);
    ASSERT_TRUE(entry->getTimelines()->isRunning());
    // The entry is not in a scene, so its timelines are moved on by hand. The half second makes
    // the elapsed time nonzero, so a restart by the second setEff(true) would show as a smaller
    // value.
    entry->getTimelines()->update(0.5f);
    const int64_t elapsed = entry->getTimelines()->elapsedMicros();
    entry->setEff(true);  // unchanged: the timeline goes on
    EXPECT_EQ(entry->getTimelines()->elapsedMicros(), elapsed);
    entry->setEff(false);
    EXPECT_FALSE(entry->getEff());

    // Taken after the mail entry and before the king's icon exist, so the comparison at the end
    // covers exactly what the icon and its interface add and leave behind.
    const unsigned int observers = kite::NotificationCenter::getInstance()->observerCount();
    kite::RefPtr<QX_FunctionKingInterface> king = made<QX_FunctionKingInterface>();
    kite::RefPtr<QX_NodeKingEntry> icon(NSGameFunction::buildTypedEntry<QX_NodeKingEntry>(king.get(), 407));
    ASSERT_NE(icon.get(), nullptr);
    EXPECT_TRUE(kite::NotificationCenter::getInstance()->hasObserver(icon.get(), QX_NodeKingEntry::kNotification));
    // Must be harmless on an icon whose feature is closed: the observer runs, yet the event marker
    // stays hidden.
    kite::NotificationCenter::getInstance()->postNotification(QX_NodeKingEntry::kNotification);
    EXPECT_FALSE(icon->m_pNodeEvent2->isVisible());  // closed: no attention
    icon = nullptr;
    // Clearing the RefPtr gives up the test's reference, but the autorelease pool may still hold
    // one. The icon is gone for certain, and its observer with it, only after the pool is drained.
    kite::AutoreleasePool::drain();
    EXPECT_EQ(kite::NotificationCenter::getInstance()->observerCount(), observers);
}

// Builds entrances and windows, lets them go and compares the socket's registration count with the
// one before. Managers that outlive the nodes are created up front; if one first appeared inside
// the block, its own registrations would look like a leak.
TEST_F(EntranceTest, NoRegistrationIsLeftOnceTheEntrancesAndWindowsAreGone) {
    RoleLevel::set(1);
    QX_TeamData::getInstance();  // the team record the formation badge reads keeps its own registrations
    QX_ItemMgr::getInstance();   // and so does the item manager the backpack badge reads
    QX_FriendMgr::getInstance(); // and the friend manager the friends badge reads
    QX_ShopMgr::getInstance();   // and the shop manager the gift shop's badge reads
    QX_EventMgr::getInstence();  // and the world-boss manager the home scene makes
    QX_MailData::getInstance();  // and the mail manager the mail badge reads
    QX_MoneyEevntMgr::getInstance();  // and the event manager the home scene's tick reads
    const size_t before = socket->registeredCount();
    // Weak references notice a node that survives the block without keeping it alive, and their
    // index in the failure message tells which one it was.
    std::vector<kite::WeakRef<kite::Node>> weak;
    {
        kite::RefPtr<QX_CommandFriend> friends = made<QX_CommandFriend>();
        kite::RefPtr<QX_CommandFormation> formation = made<QX_CommandFormation>();
        kite::RefPtr<QX_BackpackInterface> backpack = made<QX_BackpackInterface>();
        std::vector<kite::RefPtr<kite::Node>> nodes;
        nodes.emplace_back(NSGameFunction::buildEntry<QX_NodeFriendEntry>(friends.get()));
        nodes.emplace_back(NSGameFunction::buildEntry<QX_NodeFormationEntry>(formation.get()));
        nodes.emplace_back(NSGameFunction::buildEntry<QX_NodeBackpackEntry>(backpack.get()));
        nodes.emplace_back(NSGameFunction::buildTypedEntry<QX_NodeEmailEntry>(nullptr, 105));
        nodes.emplace_back(QX_NodeBigWorldEntry::create());
        nodes.emplace_back(QX_NodeBudokanEntry::create());
        nodes.emplace_back(QX_LayerHome::create());
        nodes.emplace_back(QX_SceneMain::create(scene()));
        // The null check runs in its own loop before the weak references are taken. A null entry
        // would otherwise pass the final check as if it had been destroyed properly.
        for (const auto& n : nodes) ASSERT_NE(n.get(), nullptr);
        for (const auto& n : nodes) weak.emplace_back(n.get());
        // The terms add up to 17, so more than 17 new registrations must exist at this point.
        // Without this lower bound the final comparison would also succeed if nothing had ever
        // registered.
        EXPECT_GT(socket->registeredCount(), before + 7 + 3 + 3 + 1 + 1 + 1 + 1);
    }
    // The function manager can hold functions with registrations of their own, so it goes before
    // the count is compared.
    QX_FunctionMgr::destroyInstance();
    // A child of the fixture's scene is not freed by the end of the block. It is detached here if
    // present, and the drain below releases whatever the pool still holds.
    if (kite::Node* chat = scene()->childByTag(110)) chat->removeFromParent(true);
    kite::AutoreleasePool::drain();
    for (size_t i = 0; i < weak.size(); ++i) EXPECT_EQ(weak[i].get(), nullptr) << i;
    EXPECT_EQ(socket->registeredCount(), before);
}

namespace {
// Opens a plain TestFunctionWnd, a type the test can recognise in the hub by dynamic_cast.
class OpeningFestival : public QX_FunctionFestival {
public:
    QX_ResWindow* createFunctionDialog() override { return TestFunctionWnd::create(); }
};
}  // namespace

TEST_F(EntranceTest, AFestivalButtonShowsItsWindowInTheHubAndLocksItself) {
    kite::RefPtr<OpeningFestival> festival = made<OpeningFestival>();
    kite::RefPtr<QX_NodeFestivalEntery> button(NSGameFunction::buildEntry<QX_NodeFestivalEntery>(festival.get()));
    ASSERT_NE(button.get(), nullptr);
    EXPECT_EQ(button->getActivityID(), 100601);
    EXPECT_FALSE(button->m_pChoose->isVisible());
    EXPECT_FALSE(button->m_pNodeEffect->isVisible());
    button->m_pMenuItem->activate();  // no hub yet: nothing
    QX_ActivatyMainLayer* hub = QX_ActivatyMainLayer::create();
    scene()->addChild(hub);
    // The button needs its hub before a press can show anything. The same press as above now moves
    // the hub to the button's activity id, opens the window in it and records the button as the
    // locked entry.
    button->setMainWnd(hub);
    button->m_pMenuItem->activate();
    EXPECT_EQ(hub->getMovedTo(), 100601);
    EXPECT_NE(dynamic_cast<TestFunctionWnd*>(hub->getCurActivaty()), nullptr);
    EXPECT_EQ(QX_ActivatyMgr::getInstance()->getLockedEntry(), button.get());
    // Selecting swaps the name for the chosen mark and disables the menu item, so the button of
    // the page already on show cannot be pressed again.
    button->setSelect(true);
    EXPECT_TRUE(button->m_pChoose->isVisible());
    EXPECT_FALSE(button->m_pName->isVisible());
    EXPECT_FALSE(button->m_pMenuItem->isEnabled());

    // Bound to another feature the festival button does not enter.
    kite::RefPtr<QX_ComposeInterface> compose = made<QX_ComposeInterface>();
    kite::RefPtr<QX_NodeFestivalEntery> other(NSGameFunction::buildEntry<QX_NodeFestivalEntery>(compose.get()));
    // This button gets a hub too, so a press without effect can only be due to the interface it is
    // bound to.
    other->setMainWnd(hub);
    // The hub still reports 100601 from the first press. Setting it to 0 makes an unwanted move
    // visible, and the 0 expected after the press shows that none took place.
    hub->movetoShow(0);
    other->m_pMenuItem->activate();
    EXPECT_EQ(hub->getMovedTo(), 0);
    // The hub is held weakly.
    hub->removeFromParent(true);
    // Removing the hub from the scene may leave a reference in the pool. Once that is drained the
    // button must report null, not a stale pointer.
    kite::AutoreleasePool::drain();
    EXPECT_EQ(button->getMainWnd(), nullptr);
}

TEST_F(EntranceTest, AnActivityButtonAcceptsOnlyActivityInterfaces) {
    kite::RefPtr<QX_ComposeInterface> compose = made<QX_ComposeInterface>();
    // The compose interface is a valid function but not an activity, so the builder answers null;
    // the gifts interface below is accepted by the same button class.
    EXPECT_EQ(NSGameFunction::buildEntry<QX_NodeSubActivatyEntry>(compose.get()), nullptr);
    kite::RefPtr<Gifts> gifts = made<Gifts>();
    kite::RefPtr<QX_NodeSubActivatyEntry> button(NSGameFunction::buildEntry<QX_NodeSubActivatyEntry>(gifts.get()));
    ASSERT_NE(button.get(), nullptr);  // no item for 110 here: the default layout
    EXPECT_NE(button->m_pMenuItem.get(), nullptr);
    // The cell size is asked for without a button at hand, so it is checked against the size node
    // of a real one; a change to the layout has to reach both.
    EXPECT_EQ(QX_NodeSubActivatyEntry::getCellSize(), button->size->contentSize());
}

TEST_F(EntranceTest, AConfiguredActivityButtonShowsItsRecordAndAsksForItsDetails) {
    pointAtServer();
    kite::SpriteFrame* icon = kite::EngineTestHooks::addFrame("act_7", kite::Size(40, 40));
    QX_MoneyEevntData* record = new QX_MoneyEevntData(7, "act_7", "七日活动");
    // The record goes in before the button is built, because name and icon are compared right
    // after creation with no redraw in between.
    QX_MoneyEevntMgr::getInstance()->addEventData(record);
    record->release();
    kite::RefPtr<QX_ConfigActivatyInterface> configured = made<QX_ConfigActivatyInterface>();
    // The interface returns the general window type. The RefPtr keeps the object alive while the
    // dynamic_cast below checks its real class and yields a raw pointer for the test.
    kite::RefPtr<NSGameFunction::CCFunctionWnd> made7(configured->createEntryDialog(7));
    auto* button = dynamic_cast<QX_NodeConfigActivatyEntry*>(made7.get());
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ(button->m_pName->string(), "七日活动");
    EXPECT_EQ(button->m_pIcon->displayFrame(), icon);
    QX_ActivatyMainLayer* hub = QX_ActivatyMainLayer::create();
    scene()->addChild(hub);
    button->setMainWnd(hub);
    button->m_pMenuItem->activate();
    EXPECT_EQ(hub->getMovedTo(), 7);
    EXPECT_EQ(QX_ActivatyMgr::getInstance()->getLockedEntry(), button);
    // The request is sent by the press and reaches the server asynchronously, so the test waits
    // for one frame before comparing its bytes.
    ASSERT_TRUE(server.waitForFrames(1));
    EXPECT_EQ(server.frames()[0].bytes, (Bytes{0x00, 0x07, 0x00, 0x2E, 0x86, 0x00, 0x07}));

    // Without a record: only the lock.
    kite::RefPtr<NSGameFunction::CCFunctionWnd> made9(configured->createEntryDialog(9));
    auto* unknown = dynamic_cast<QX_NodeConfigActivatyEntry*>(made9.get());
    ASSERT_NE(unknown, nullptr);
    // The hub is set here as well, which leaves the record as the one difference from the first
    // button. The hub stays at 7 instead of moving to 9, while the lock passes to the new button.
    unknown->setMainWnd(hub);
    unknown->m_pMenuItem->activate();
    EXPECT_EQ(hub->getMovedTo(), 7);
    EXPECT_EQ(QX_ActivatyMgr::getInstance()->getLockedEntry(), unknown);
    // Gives a wrongly sent request time to arrive. The count must still be the 1 from the first
    // button.
    runFrames(3);
    EXPECT_EQ(server.frames().size(), 1u);
}

namespace {

// The registry's activity hub (102): records each press it is handed.
class CountingHub : public TestFunction {
public:
    CountingHub() : TestFunction(102, {}, nullptr) {}
    void onEntryClicked(kite::Object* sender) override {
        ++clicks;
        pressed = sender;
    }
    int clicks = 0;
    // Compared for identity only. It holds no reference, so it must not be dereferenced once the
    // sender may be gone.
    kite::Object* pressed = nullptr;
};

// Lets a test open and close the tower through a plain flag, independent of what the base class
// would answer. It starts closed, so a banner created right away has nothing to announce.
class OpenTower : public QX_FunctionBudokanInterface {
public:
    bool getIsOpen() const override { return open; }
    bool open = false;
};

// Serves whatever card the test has put in; a null card stands for a player who holds none.
// Replacing the card frees the former one, so the result of getAprCardData() must not be kept
// across a change.
class HeldAprCard : public QX_FunctionAprCardInterface {
public:
    QX_AprCardData* getAprCardData() const override { return card.get(); }
    kite::RefPtr<QX_AprCardData> card;
};

// Counts the windows it creates, so a test can tell a press that opened one from a window that was
// simply still there.
class OpeningCoinChange : public QX_ChangeCoinInterface {
public:
    QX_ResWindow* createFunctionDialog() override {
        ++windows;
        return TestFunctionWnd::create();
    }
    int windows = 0;
};

// Returns a readable text for null, so an entrance without timelines fails the comparison with a
// clear message instead of crashing the test run.
std::string running(kite::TimelineManager* timelines) {
    return timelines ? timelines->runningSequenceName() : std::string("(no timelines)");
}

}  // namespace

TEST_F(EntranceTest, TheCommandEntrancesAttentionShowsItsBadgeHolderAndRunsItsTimeline) {
    RoleLevel::set(1);
    kite::RefPtr<QX_CommandHome> home = made<QX_CommandHome>();
    kite::RefPtr<QX_NodeHomeEntry> entry(NSGameFunction::buildEntry<QX_NodeHomeEntry>(home.get()));
    ASSERT_NE(entry.get(), nullptr);
    kite::TimelineManager* timelines = entry->getTimelines();
    ASSERT_NE(timelines, nullptr);
    EXPECT_FALSE(entry->node_flag_2->isVisible());
    // The effect drives two things together: the holder node_flag_2 becomes visible and the
    // timeline changes. Switching it off must undo both, hiding the holder and running the other
    // sequence.
    entry->setEff(true);
    EXPECT_TRUE(entry->node_flag_2->isVisible());
    EXPECT_EQ(running(timelines), "Default Timeline");
    entry->setEff(false);
    EXPECT_FALSE(entry->node_flag_2->isVisible());
    EXPECT_EQ(running(timelines), "starequip");

    // Its redraw hides the badge holders but leaves the event marker as it is.
    entry->node_event->setVisible(true);
    entry->setEff(true);
    entry->onResetWnd();
    EXPECT_TRUE(entry->node_event->isVisible());
    for (kite::Node* mark : {static_cast<kite::Node*>(entry->open_status.get()), entry->node_flag_1.get(),
                             entry->node_flag_2.get()})
        EXPECT_FALSE(mark->isVisible());

    // The backpack's count is what switches it in the home window.
    QX_ItemMgr* items = QX_ItemMgr::getInstance();
    QX_ItemTemplate* tmpl = new QX_ItemTemplate(22000, 24);
    items->addItemTemplate(tmpl);
    tmpl->release();
    // A single item of type 24 is enough: a count of 1 must switch the attention on when the entry
    // is built, with no setEff() call from the test.
    QX_ItemData* item = new QX_ItemData(1, 22000, 0);
    items->addItemData(item, false);
    item->release();
    items->sortQX_ItemDataArray();  // into the backpack's lists, as the manager's replies do
    kite::RefPtr<QX_BackpackInterface> backpack = made<QX_BackpackInterface>();
    kite::RefPtr<QX_NodeBackpackEntry> bag(NSGameFunction::buildEntry<QX_NodeBackpackEntry>(backpack.get()));
    ASSERT_NE(bag.get(), nullptr);
    EXPECT_EQ(running(bag->getTimelines()), "Default Timeline");
    EXPECT_TRUE(bag->node_flag_2->isVisible());
    QX_ItemMgr::destroyInstance();
    // With the manager destroyed the count falls to 0. The redraw has to stop the attention
    // timeline as well as hide the holder.
    bag->onResetWnd();
    EXPECT_EQ(running(bag->getTimelines()), "starequip");
    EXPECT_FALSE(bag->node_flag_2->isVisible());
}

// Activity needs an open tower and at least one try left. Open with 1 try plays the activity
// timeline, closed with 1 try plays the normal one, and open with 0 tries plays the normal one
// too.
TEST_F(EntranceTest, TheTowerBannerPlaysItsActivityTimelineWhileTheTowerIsOpen) {
    // A plain banner plays what it is told.
    kite::RefPtr<QX_NodeBannerEntry> plain(QX_NodeBannerEntry::create(403));
    ASSERT_NE(plain.get(), nullptr);
    plain->showActivities(true);
    EXPECT_EQ(running(plain->getTimelines()), "Default Timeline");
    plain->showActivities(false);
    EXPECT_EQ(running(plain->getTimelines()), "normal");

    // The crystal tower's banner follows the tower at each of its replies.
    connect();
    // Inserted while still closed and before the banner is created, so the banner starts on the
    // normal timeline and the first reply has a change to show.
    OpenTower* tower = new OpenTower();
    QX_FunctionMgr::getInstance()->insertFunction(402, tower);
    QX_NodeBudokanEntry* banner = QX_NodeBudokanEntry::create();
    ASSERT_NE(banner, nullptr);
    scene()->addChild(banner);
    kite::TimelineManager* timelines = banner->getTimelines();
    EXPECT_EQ(running(timelines), "normal");
    tower->open = true;
    // Flag and tries are both set before the push, because the banner reads them when the reply
    // arrives. The frame itself carries no data.
    tower->getBudokanData()->setChallengeTimes(1);
    ASSERT_TRUE(server.push(LoopbackGameServer::frame(11302, {})));
    ASSERT_TRUE(runFramesUntil([&] { return running(timelines) == "Default Timeline"; }));
    tower->open = false;
    ASSERT_TRUE(server.push(LoopbackGameServer::frame(11302, {})));
    ASSERT_TRUE(runFramesUntil([&] { return running(timelines) == "normal"; }));
    // Open without tries left: no activity either.
    tower->open = true;
    tower->getBudokanData()->setChallengeTimes(0);
    ASSERT_TRUE(server.push(LoopbackGameServer::frame(11302, {})));
    // The banner is already on the normal timeline, so waiting for that name would succeed at
    // once, before the reply was handled. A fixed ten frames give a wrong change the chance to
    // appear.
    runFrames(10);
    EXPECT_EQ(running(timelines), "normal");
}

TEST_F(EntranceTest, TheActivityIconCallsAttentionWhileActivitiesAreListedAndOpensTheHub) {
    // Built while no activity is listed, and kept through the test as an icon that has not been
    // redrawn since.
    kite::RefPtr<QX_NodeActivatyEntry> quiet(QX_NodeActivatyEntry::create());
    ASSERT_NE(quiet.get(), nullptr);
    EXPECT_EQ(quiet->getType(), 102);
    EXPECT_EQ(quiet->getDataSource(), nullptr);
    EXPECT_FALSE(quiet->getEff());
    EXPECT_FALSE(quiet->m_pNodeEvent->isVisible());
    EXPECT_FALSE(quiet->m_pNodeEvent2->isVisible());

    QX_MoneyEevntData* record = new QX_MoneyEevntData(7, "act_7", "七日活动");
    QX_MoneyEevntMgr::getInstance()->addEventData(record);
    record->release();
    // Built after the record was added, so the attention is decided at creation: one listed
    // activity turns on the effect, both event nodes and the timeline.
    kite::RefPtr<QX_NodeActivatyEntry> busy(QX_NodeActivatyEntry::create());
    ASSERT_NE(busy.get(), nullptr);
    EXPECT_TRUE(busy->getEff());
    EXPECT_TRUE(busy->m_pNodeEvent->isVisible());
    EXPECT_TRUE(busy->m_pNodeEvent2->isVisible());
    EXPECT_EQ(running(busy->getTimelines()), "new");

    // Only the configured activities bind it.
    kite::RefPtr<QX_ComposeInterface> compose = made<QX_ComposeInterface>();
    // The type number 102 is right for this icon, yet the binding fails: the kind of the interface
    // decides, not the number.
    EXPECT_EQ(NSGameFunction::buildTypedEntry<QX_NodeActivatyEntry>(compose.get(), 102), nullptr);
    kite::RefPtr<QX_ConfigActivatyInterface> configured = made<QX_ConfigActivatyInterface>();
    kite::RefPtr<QX_NodeActivatyEntry> bound(
        NSGameFunction::buildTypedEntry<QX_NodeActivatyEntry>(configured.get(), 102));
    ASSERT_NE(bound.get(), nullptr);
    EXPECT_EQ(bound->getDataSource(), configured.get());

    // A press hands the icon to the registry's hub, bound or not.
    CountingHub* hub = new CountingHub();
    // Inserted after the icons were built, so a press has to look the hub up at that moment. The
    // sender it passes on must be the icon itself, not the menu item inside it.
    QX_FunctionMgr::getInstance()->insertFunction(102, hub);
    busy->m_pMenuItemImage->activate();
    EXPECT_EQ(hub->clicks, 1);
    EXPECT_EQ(hub->pressed, busy.get());
    quiet->m_pMenuItemImage->activate();
    EXPECT_EQ(hub->clicks, 2);
    EXPECT_EQ(hub->pressed, quiet.get());
}

TEST_F(EntranceTest, TheMonthCardIconCallsAttentionWhileTodaysRewardWaits) {
    struct Case {
        const char* name;
        bool held;
        int leftDay;
        bool drawn;
        bool attention;
    };
    // Attention needs a held card with days left and today's reward not yet drawn. Three days
    // undrawn gives true, three days drawn gives false, and 0 days gives false even though nothing
    // was drawn.
    for (const Case& c : {Case{"no card", false, 0, false, false}, Case{"expired", true, 0, false, false},
                          Case{"waiting", true, 3, false, true}, Case{"taken today", true, 3, true, false}}) {
        SCOPED_TRACE(c.name);
        kite::RefPtr<HeldAprCard> card = made<HeldAprCard>();
        // For the first case the pointer stays null, so building the icon must cope with there
        // being no card data.
        if (c.held) card->card = kite::RefPtr<QX_AprCardData>::adopt(new QX_AprCardData(c.leftDay, c.drawn));
        kite::RefPtr<NSGameFunction::CCFunctionWnd> built(card->createEntryDialog());
        auto* icon = dynamic_cast<QX_NodeAprCardEntry*>(built.get());
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getType(), 111);
        EXPECT_EQ(icon->getEff(), c.attention);
        EXPECT_EQ(icon->m_pNodeEvent->isVisible(), c.attention);
        EXPECT_EQ(icon->m_pNodeEvent2->isVisible(), c.attention);
    }
    kite::RefPtr<QX_ComposeInterface> compose = made<QX_ComposeInterface>();
    EXPECT_EQ(NSGameFunction::buildTypedEntry<QX_NodeAprCardEntry>(compose.get(), 111), nullptr);

    // The status notification redraws it (through dirty(): at once on an icon without tutorial members).
    kite::AutoreleasePool::drain();
    const unsigned int observers = kite::NotificationCenter::getInstance()->observerCount();
    kite::RefPtr<HeldAprCard> card = made<HeldAprCard>();
    QX_NodeAprCardEntry* icon = dynamic_cast<QX_NodeAprCardEntry*>(card->createEntryDialog());
    ASSERT_NE(icon, nullptr);
    scene()->addChild(icon);
    EXPECT_TRUE(kite::NotificationCenter::getInstance()->hasObserver(icon, QX_NodeAprCardEntry::kNotification));
    // Changing the card alone must not touch the icon, as the next line checks. The notification
    // then makes it read the data again: 30 days undrawn turns attention on, 29 days drawn turns
    // it off.
    card->card = kite::RefPtr<QX_AprCardData>::adopt(new QX_AprCardData(30, false));
    EXPECT_FALSE(icon->getEff());
    kite::NotificationCenter::getInstance()->postNotification(QX_NodeAprCardEntry::kNotification);
    EXPECT_TRUE(icon->getEff());
    EXPECT_TRUE(icon->m_pNodeEvent2->isVisible());
    card->card = kite::RefPtr<QX_AprCardData>::adopt(new QX_AprCardData(29, true));
    kite::NotificationCenter::getInstance()->postNotification(QX_NodeAprCardEntry::kNotification);
    EXPECT_FALSE(icon->getEff());
    EXPECT_FALSE(icon->m_pNodeEvent2->isVisible());
    // The scene holds the icon, so it has to be detached and the pool drained before its observer
    // can be expected to be gone.
    icon->removeFromParent(true);
    kite::AutoreleasePool::drain();
    EXPECT_EQ(kite::NotificationCenter::getInstance()->observerCount(), observers);
}

TEST_F(EntranceTest, TheCoinChangeIconOpensItsWindowWithoutALevelGate) {
    RoleLevel::set(1);  // the table opens 108 at level 50
    // The window opens inside the home scene, so that scene must exist before the press. The
    // registration baseline is taken after it and after connecting, which keeps their
    // registrations out of the comparison.
    QX_SceneMain* home = addHome();
    connect();
    const size_t registered = socket->registeredCount();
    kite::RefPtr<OpeningCoinChange> coin = made<OpeningCoinChange>();
    kite::RefPtr<NSGameFunction::CCFunctionWnd> built(coin->createEntryDialog());
    auto* icon = dynamic_cast<QX_NodeChangeCoinEntry*>(built.get());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getType(), 108);
    EXPECT_EQ(socket->registeredCount(), registered + 1);  // 10106

    // Simulates a tutorial step waiting for this press. The flag must be cleared by the press, and
    // the window must still open.
    QX_TutorialMgr::getInstance()->setHasTutorialDilog(true);
    icon->m_pMenuItemImage->activate();
    EXPECT_FALSE(QX_TutorialMgr::getInstance()->getHasTutorialDilog());  // the pending step completed
    EXPECT_EQ(coin->windows, 1);
    QX_ResWindow* shown = home->getCurrentFunctionWnd();
    EXPECT_NE(dynamic_cast<TestFunctionWnd*>(shown), nullptr);
    // At level 1, far below the table's 50, a gated entrance would answer with a toast as the
    // locked clicks above do. Its absence, together with the window, shows that the level is not
    // consulted.
    EXPECT_EQ(toastText(), "(no toast)");

    // 10106 reaches it and changes nothing.
    ASSERT_TRUE(server.push(LoopbackGameServer::frame(10106, {0x00, 0x01})));
    runFrames(5);
    // The same window object and a count still at 1 rule out that the reply closed the window,
    // reopened it or put a new one in its place.
    EXPECT_EQ(home->getCurrentFunctionWnd(), shown);
    EXPECT_EQ(coin->windows, 1);

    // The interface as it ships shows the coin-change window.
    kite::RefPtr<QX_ChangeCoinInterface> plain = made<QX_ChangeCoinInterface>();
    kite::RefPtr<NSGameFunction::CCFunctionWnd> plainBuilt(plain->createEntryDialog());
    auto* plainIcon = dynamic_cast<QX_NodeChangeCoinEntry*>(plainBuilt.get());
    ASSERT_NE(plainIcon, nullptr);
    plainIcon->m_pMenuItemImage->activate();
    auto* coinWindow = dynamic_cast<QX_LayerEventChangeCoin*>(home->getCurrentFunctionWnd());
    ASSERT_NE(coinWindow, nullptr);
    // Puts a test window in the place of the coin-change window and takes the count of coin to 2.
    // Two frames let the exchange finish before the current window is read again.
    NSGameFunction::CCFunctionInterface::replaceMainSceneSubLayer(coin->createFunctionDialog());
    runFrames(2);
    EXPECT_EQ(dynamic_cast<QX_LayerEventChangeCoin*>(home->getCurrentFunctionWnd()), nullptr);

    // Only its own interface binds it, and it leaves no registration behind.
    kite::RefPtr<QX_ComposeInterface> compose = made<QX_ComposeInterface>();
    EXPECT_EQ(NSGameFunction::buildTypedEntry<QX_NodeChangeCoinEntry>(compose.get(), 108), nullptr);
    compose = nullptr;  // it holds its own registration (the lucky stars)
    // Both handles must be dropped and the pool drained before counting. The raw pointers icon and
    // plainIcon refer to these objects and are invalid afterwards.
    built = nullptr;
    plainBuilt = nullptr;
    kite::AutoreleasePool::drain();
    EXPECT_EQ(socket->registeredCount(), registered);
}
