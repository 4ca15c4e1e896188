// The home scene: its children, the two places, the home return, the command
// lists, the layer another scene asks for, the invite code and the clock.
#include <cstdlib>
#include <ctime>

#include "HomeFixture.h"
#include "QX_ActivatyMainLayer.h"
#include "QX_BackpackInterface.h"
#include "QX_CommandFormation.h"
#include "QX_ComposeInterface.h"
#include "QX_FunctionConfigure.h"
#include "QX_FunctionEntranceWnd.h"
#include "QX_FunctionItem.h"
#include "QX_FunctionPveMain.h"
#include "QX_FunctionPvpMain.h"
#include "QX_ItemMgr.h"
#include "QX_LayerChatMain.h"
#include "QX_LayerCommand.h"
#include "QX_LayerFriend.h"
#include "QX_LayerHome.h"
#include "QX_LayerPetCommand.h"
#include "QX_LayerRoleInfoHeader.h"
#include "QX_LayerWarningHeader.h"
#include "QX_MessageBox3.h"
#include "QX_MoneyEevntMgr.h"
#include "QX_NodeBackpackEntry.h"
#include "QX_NodeComposeEntry.h"
#include "QX_NodeHomeEntry.h"
#include "QX_ServerList.h"
#include "kite/base/Log.h"
#include "kite/layout/TimelineManager.h"
#include "kite/ui/MenuItem.h"

namespace {

// Interfaces of the registry's types that open a test window and count clicks.
template <class Base>
class Opening : public Base {
public:
    // The base's onEntryClicked is kept and just this factory is replaced, so a click takes the
    // interface's own opening path but ends in a plain test window that can be recognised by its
    // type.
    QX_ResWindow* createFunctionDialog() override { return TestFunctionWnd::create(); }
    // Counts before handing on to the base, so a click that opens nothing is still counted.
    void onEntryClicked(kite::Object* sender) override {
        ++clicks;
        Base::onEntryClicked(sender);
    }
    int clicks = 0;
};

// Takes the place of a registered feature and notes the click without forwarding it. No window
// opens, so a test sees which type was chosen and who was passed as sender, and nothing else
// changes.
class RecordingFunction : public TestFunction {
public:
    explicit RecordingFunction(int type) : TestFunction(type, {}, nullptr) {}
    void onEntryClicked(kite::Object* sender) override {
        ++clicks;
        lastSender = sender;
    }
    int clicks = 0;
    kite::Object* lastSender = nullptr;
};

// Gives back the concrete type, so the caller can read the counters of what it registered. The
// pointer holds no reference of its own and is good as long as the registry keeps the function.
template <class T>
T* put(int type, T* function) {
    QX_FunctionMgr::getInstance()->insertFunction(type, function);  // the registry takes the reference
    return function;
}

// Null for a null holder, an empty one and one with two or more children. A non-null result, or a
// successful cast of it, therefore also proves that the holder has exactly one child.
kite::Node* only(kite::Node* node) { return node && node->children().size() == 1 ? node->children().front() : nullptr; }

// Looks at the first child alone and gives null when it has another type. It does not check for
// further children, so tests that need a single window compare children().size() as well.
template <class T>
T* firstOf(kite::Node* node) {
    return node && !node->children().empty() ? dynamic_cast<T*>(node->children().front()) : nullptr;
}

}  // namespace

class HomeSceneTest : public HomeTest {
protected:
    // Runs the home scene of QX_SceneMain::scene() and gives its home layer.
    QX_SceneMain* runHomeScene() {
        // What runs is a scene around the home layer, not the layer itself. The step lets the
        // director carry out the replacement, so scene() below is searched after it and not
        // before.
        director()->replaceScene(QX_SceneMain::scene());
        step();
        return dynamic_cast<QX_SceneMain*>(scene()->childByTag(101));
    }
    // Searched anew on each call, since the bar belongs to whichever scene is running. The result
    // is null before runHomeScene().
    QX_LayerCommand* bar() const { return dynamic_cast<QX_LayerCommand*>(scene()->childByTag(107)); }
    QX_LayerHome* homeWindow(QX_SceneMain* home) const { return firstOf<QX_LayerHome>(home->getMainHolder()); }
};

// Checks the same structure twice, on the nodes and in the log lines. The counts 6, 18 and 6
// appear in both halves, so adding an entrance or a publisher button means changing the node
// checks and the log fragments together.
TEST_F(HomeSceneTest, TheSceneHoldsTheBarTheHomeLayerAndTheChatLayerWithEveryEntranceAndLogsThem) {
    RoleLevel::set(1);
    // Has to exist before the scene runs, because the lines checked at the end are written while
    // the scene is being set up.
    kite::LogCapture log;
    QX_SceneMain* home = runHomeScene();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->zOrder(), 0);
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->zOrder(), 1);
    kite::Node* chat = scene()->childByTag(110);
    ASSERT_NE(dynamic_cast<QX_LayerChatMain*>(chat), nullptr);
    EXPECT_EQ(chat->zOrder(), 2);
    EXPECT_TRUE(chat->isVisible());

    // The bar's six command entrances; the backpack's sits in node_activaty.
    for (kite::Node* holder : {bar()->node_home.get(), bar()->node_friend.get(), bar()->node_formation.get(),
                               bar()->node_activaty.get(), bar()->node_adventure.get(), bar()->node_absolved.get()})
        EXPECT_NE(dynamic_cast<QX_NodeCommandEntrance*>(only(holder)), nullptr);
    EXPECT_NE(dynamic_cast<QX_NodeBackpackEntry*>(only(bar()->node_activaty.get())), nullptr);
    EXPECT_NE(dynamic_cast<QX_NodeHomeEntry*>(only(bar()->node_home.get())), nullptr);

    // The home window with its eighteen entrances and six publisher buttons.
    QX_LayerHome* window = homeWindow(home);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(home->getMainHolder()->children().size(), 1u);
    // Each place pairs a pointer to a member of the window with that member's name. The expression
    // window->*place.holder picks the holder, and the name is printed on failure to tell which of
    // the eighteen places is wrong.
    for (const QX_LayerHome::Place& place : QX_LayerHome::places())
        EXPECT_NE(dynamic_cast<NSGameFunction::CCFunctionWnd*>(only((window->*place.holder).get())), nullptr)
            << place.member;
    // This holder is expected to stay empty; it has no entrance among the places checked above.
    EXPECT_TRUE(window->node_spriteking->children().empty());
    EXPECT_EQ(window->getPublisherMenus().size(), 6u);

    // Header (z 11, visible), banner (z 10), an empty sub layer (z 99).
    ASSERT_NE(home->getLayerRoleInfoHeader(), nullptr);
    EXPECT_EQ(home->getLayerRoleInfoHeader()->zOrder(), 11);
    EXPECT_TRUE(home->getLayerRoleInfoHeader()->isVisible());
    ASSERT_NE(home->getLayerWarningHeader(), nullptr);
    EXPECT_EQ(home->getLayerWarningHeader()->zOrder(), 10);
    ASSERT_NE(home->getSubLayer(), nullptr);
    EXPECT_EQ(home->getSubLayer()->zOrder(), 99);
    EXPECT_EQ(home->getCurrentMainType(), 301);

    EXPECT_TRUE(log.hasFragment("home scene: command bar entrances 6"));
    EXPECT_TRUE(log.hasFragment("home scene: home window entrance type 201 class QX_NodeComposeEntry member node_compose"));
    EXPECT_TRUE(log.hasFragment("home scene: home window entrances 18"));
    EXPECT_TRUE(log.hasFragment("home scene: publisher buttons 6"));
    EXPECT_TRUE(log.hasFragment("home scene: role-info header visible"));
    EXPECT_TRUE(log.hasFragment("home scene: chat layer visible"));
    EXPECT_TRUE(log.hasFragment("home scene: broadcast banner present"));

    // A publisher button opens its page centred on the running scene, z 3, tag 789.
    window->openPublisherPage(2);
    kite::Node* page = scene()->childByTag(789);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->zOrder(), 3);
}

// Follows one full round trip: opening the feature empties the main holder and puts the feature's
// window in as sub layer, the window then removes itself, and goFunctionHome() builds a new home
// window with an empty sub layer.
TEST_F(HomeSceneTest, TheBackpackOpenedAndClosedLeavesOneHomeWindowAndAnEmptySubLayer) {
    RoleLevel::set(1);
    // Registered before the scene runs, so the click on the bar's entrance further down reaches
    // this counting version and not the real backpack.
    Opening<QX_BackpackInterface>* backpack = put(205, new Opening<QX_BackpackInterface>());
    QX_SceneMain* home = runHomeScene();
    ASSERT_NE(home, nullptr);
    // A weak handle does not keep the window alive, so a null at the end of the test proves that
    // the first home window was really freed.
    kite::WeakRef<QX_LayerHome> first = homeWindow(home);
    auto* entry = dynamic_cast<QX_NodeBackpackEntry*>(only(bar()->node_activaty.get()));
    ASSERT_NE(entry, nullptr);
    entry->onEntranceClicked(entry->MenuIcon.get());
    EXPECT_EQ(backpack->clicks, 1);
    EXPECT_NE(dynamic_cast<TestFunctionWnd*>(home->getSubLayer()), nullptr);
    // The opened feature is the sub layer itself, not a child of it; both getters must give the
    // same node.
    EXPECT_EQ(home->getCurrentFunctionWnd(), home->getSubLayer());
    EXPECT_TRUE(home->getMainHolder()->children().empty());

    // The window closes itself: back home.
    home->getCurrentFunctionWnd()->removeFromParent(true);
    // Autoreleased references can outlive the removal from the parent. Draining the pool drops
    // them, and only then can the weak handles of the home layer read null.
    kite::AutoreleasePool::drain();
    EXPECT_EQ(home->getCurrentFunctionWnd(), nullptr);  // weak handles, never dangling
    EXPECT_EQ(home->getSubLayer(), nullptr);
    // At this point neither a feature window nor a sub layer exists, so the return home has to
    // create both the home window and an empty sub layer from nothing.
    ASSERT_TRUE(NSGameFunction::CCFunctionInterface::goFunctionHome());
    ASSERT_EQ(home->getMainHolder()->children().size(), 1u);
    EXPECT_NE(homeWindow(home), nullptr);
    ASSERT_NE(home->getSubLayer(), nullptr);
    EXPECT_TRUE(home->getSubLayer()->children().empty());
    kite::AutoreleasePool::drain();
    // Null here means that the window found in the holder is a new one and that nothing still
    // holds the first.
    EXPECT_EQ(first.get(), nullptr);
}

// Differs from the test above in that the feature is still open when home is asked for, so the
// return must clear the feature's window out of the sub layer as well.
TEST_F(HomeSceneTest, TheHomeEntranceWithAFeatureOpenReturnsToAFreshHomeWindow) {
    RoleLevel::set(1);
    put(205, new Opening<QX_BackpackInterface>());
    QX_SceneMain* home = runHomeScene();
    ASSERT_NE(home, nullptr);
    kite::WeakRef<QX_LayerHome> first = homeWindow(home);
    auto* backpack = dynamic_cast<QX_NodeBackpackEntry*>(only(bar()->node_activaty.get()));
    backpack->onEntranceClicked(nullptr);
    ASSERT_TRUE(home->getMainHolder()->children().empty());
    kite::AutoreleasePool::drain();
    // The old window is gone before the home entrance is pressed, so the window found afterwards
    // cannot be the first one put back.
    EXPECT_EQ(first.get(), nullptr);

    auto* entry = dynamic_cast<QX_NodeHomeEntry*>(only(bar()->node_home.get()));
    ASSERT_NE(entry, nullptr);
    entry->MenuIcon->activate();
    QX_LayerHome* fresh = homeWindow(home);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(home->getMainHolder()->children().size(), 1u);
    // The cast makes this hold both for no sub layer and for one of another type; what is ruled
    // out is the feature's window staying there.
    EXPECT_EQ(dynamic_cast<TestFunctionWnd*>(home->getSubLayer()), nullptr);
}

// The compose entrance of the home window opens its feature: the main holder
// is emptied under the click, which frees the home window and the entrance;
// both stay alive to the end of the click (ASan checks the rest).
TEST_F(HomeSceneTest, AHomeWindowEntranceOpeningAFeatureLetsItsWindowGoAfterTheClick) {
    // The compose entrance is disabled at level 6 and enabled at 7, as the level push test in
    // ListsFlipsTest.cpp shows, so 7 is the lowest level for this click.
    RoleLevel::set(7);
    Opening<QX_ComposeInterface>* compose = put(201, new Opening<QX_ComposeInterface>());
    QX_SceneMain* home = runHomeScene();
    ASSERT_NE(home, nullptr);
    kite::WeakRef<QX_LayerHome> window = homeWindow(home);
    auto* entry = dynamic_cast<QX_NodeComposeEntry*>(only(window.get()->node_compose.get()));
    ASSERT_NE(entry, nullptr);
    // The entrance gets a handle of its own, because a reference left on it alone would not show
    // in the window's handle.
    kite::WeakRef<QX_NodeComposeEntry> weakEntry = entry;
    entry->MenuIcon->activate();  // the handler, then the click sound on the item
    EXPECT_EQ(compose->clicks, 1);
    EXPECT_NE(dynamic_cast<TestFunctionWnd*>(home->getSubLayer()), nullptr);
    // The two objects may live on until the click has returned. The drain and two frames give
    // deferred releases their chance before both handles must be null.
    kite::AutoreleasePool::drain();
    runFrames(2);
    EXPECT_EQ(window.get(), nullptr);
    EXPECT_EQ(weakEntry.get(), nullptr);
}

namespace {
// A formation interface whose window cannot be built.
class FormationWithoutWindow : public QX_CommandFormation {
public:
    // With no window to show, the click leaves only the level toast to observe, and the test needs
    // no running home scene.
    QX_ResWindow* createFunctionDialog() override { return nullptr; }
};
}  // namespace

// Uses the real registered interfaces, not test doubles, so the casts below prove which window
// class each command builds. There is no return home in between: each command must replace the sub
// layer left by the one before.
TEST_F(HomeSceneTest, TheFormationFriendsAndActivityCommandsOpenTheirWindows) {
    RoleLevel::set(99);
    QX_SceneMain* home = runHomeScene();
    ASSERT_NE(home, nullptr);
    // Formation, through the bar's entrance: the formation window on its equipment page.
    auto* formation = dynamic_cast<QX_FunctionEntranceWnd*>(only(bar()->node_formation.get()));
    ASSERT_NE(formation, nullptr);
    formation->onEntranceClicked(nullptr);
    auto* pets = dynamic_cast<QX_LayerPetCommand*>(home->getSubLayer());
    ASSERT_NE(pets, nullptr);
    EXPECT_EQ(pets->getLayerPetType(), QX_CommandFormation::kClickWindowMode);
    EXPECT_EQ(toastText(), "(no toast)");
    // Friends, through the bar's entrance.
    auto* friends = dynamic_cast<QX_FunctionEntranceWnd*>(only(bar()->node_friend.get()));
    ASSERT_NE(friends, nullptr);
    friends->onEntranceClicked(nullptr);
    auto* friendWindow = dynamic_cast<QX_LayerFriend*>(home->getSubLayer());
    ASSERT_NE(friendWindow, nullptr);
    EXPECT_FALSE(friendWindow->getFlag());
    // The activity hub, from its interface: the hub showing the first activity.
    NSGameFunction::CCFunctionInterface* activity = nullptr;
    // Fetched from the registry and clicked directly, since the bar's node_activaty holder carries
    // the backpack entrance.
    ASSERT_TRUE(QX_FunctionMgr::getInstance()->queryFunctionByType(102, &activity));
    activity->onEntryClicked(nullptr);
    auto* hub = dynamic_cast<QX_ActivatyMainLayer*>(home->getSubLayer());
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->getShowActivatyID(), 0);
}

TEST_F(HomeSceneTest, TheFormationToastSpeaksOnlyBelowTheFeaturesLevel) {
    kite::RefPtr<FormationWithoutWindow> formation = kite::RefPtr<FormationWithoutWindow>::adopt(new FormationWithoutWindow());
    // The level is read from the configuration, so the test follows a changed table. It must be
    // above 0 because need - 1 is cast to unsigned short below, where -1 would become 65535 and
    // count as a very high level.
    const int need = static_cast<int>(QX_FunctionConfigure::getInstance()->queryFunctionItemByType(302)->getNeedLevel());
    ASSERT_GT(need, 0);
    // The required level itself already counts as open: both 99 and need must stay silent, and
    // need - 1 is the first level that speaks.
    for (int level : {99, need}) {
        RoleLevel::set(static_cast<unsigned short>(level));
        // Clears what an earlier click may have left, so that the text read afterwards comes from
        // this click.
        QX_Message::sharedQX_Message()->removeALLMessage();
        formation->onEntryClicked(nullptr);
        EXPECT_EQ(toastText(), "(no toast)") << level;
    }
    RoleLevel::set(static_cast<unsigned short>(need - 1));
    formation->onEntryClicked(nullptr);
    EXPECT_EQ(toastText(), "训练师, 该功能将" + std::to_string(need) + "级开放");
}

// A press on the open list's own button closes it, and a press on the other button swaps the
// lists. For E then P, the first press opens PvE, the second closes it and opens PvP, giving pve
// false and pvp true.
TEST_F(HomeSceneTest, TheListButtonsToggleOneListAtATime) {
    RoleLevel::set(1);
    QX_SceneMain* home = runHomeScene();
    ASSERT_NE(home, nullptr);
    struct Case {
        std::vector<char> presses;  // 'E' PvE, 'P' PvP
        bool pve, pvp;
    };
    const Case cases[] = {{{'E'}, true, false},
                          {{'E', 'E'}, false, false},
                          {{'E', 'P'}, false, true},
                          {{'P', 'E'}, true, false},
                          {{'P', 'P'}, false, false}};
    for (const Case& c : cases) {
        for (char press : c.presses) {
            if (press == 'E')
                home->onPVEClicked(nullptr);
            else
                home->onPVPClicked(nullptr);
        }
        EXPECT_EQ(home->getPveList() != nullptr, c.pve);
        EXPECT_EQ(home->getPvpList() != nullptr, c.pvp);
        if (QX_FunctionPveMain* pve = home->getPveList()) {
            EXPECT_EQ(pve->zOrder(), 20);
        }
        // Brings the layer back to no open list, so each case starts from the same state whatever
        // the one before left open.
        home->onCloseCommander();
        EXPECT_EQ(home->getPveList(), nullptr);
        EXPECT_EQ(home->getPvpList(), nullptr);
    }
}

TEST_F(HomeSceneTest, TheLayerAnotherSceneAskedForOpensOnEnteringAndIsReset) {
    RoleLevel::set(1);
    struct Case {
        int value;
        int type;             // the interface clicked (0: none)
        bool homeIsSender;
    };
    // Value 4 is the one case that passes the home layer as sender; 3, 5, 8 and 9 click with null.
    // Values 1, 2 and 6 click none of the recorded types but must still be reset to 0.
    const Case cases[] = {{3, 204, false}, {4, 302, true},  {5, 304, false}, {8, 203, false},
                          {9, 205, false}, {1, 0, false},   {2, 0, false},   {6, 0, false}};
    for (const Case& c : cases) {
        std::vector<RecordingFunction*> recorders;
        // New recorders in each round start their counts at zero, so a click from an earlier case
        // cannot be taken for one of this case.
        for (int type : {204, 302, 304, 203, 205}) recorders.push_back(put(type, new RecordingFunction(type)));
        // Must be set before the layer is added to the scene, because entering is what reads the
        // value and resets it.
        QX_RoleData::getInstance()->setWillShowLayer(static_cast<kSceneTipLayerType>(c.value));
        QX_SceneMain* home = QX_SceneMain::create(scene());
        scene()->addChild(home, 0, 101);  // entering runs the step
        int clicked = 0;
        for (RecordingFunction* r : recorders)
            if (r->clicks > 0) {
                clicked = r->getFunctionType();
                EXPECT_EQ(r->clicks, 1);
                EXPECT_EQ(r->lastSender, c.homeIsSender ? static_cast<kite::Object*>(home) : nullptr) << c.value;
            }
        EXPECT_EQ(clicked, c.type) << c.value;
        EXPECT_EQ(static_cast<int>(QX_RoleData::getInstance()->getWillShowLayer()), 0) << c.value;
        home->removeFromParent(true);
        // The chat layer hangs on the scene and not on the home layer, so removing the home layer
        // leaves it behind. It is taken away by hand before the next round creates another.
        if (kite::Node* chat = scene()->childByTag(110)) chat->removeFromParent(true);
    }

    // 7: the main type's window becomes the main layer again.
    QX_SceneMain* home = QX_SceneMain::create(scene());
    // Creating the layer already builds a home window, before the value 7 is set. Entering with 7
    // must put another window in its place, which the pointer comparison below checks.
    kite::WeakRef<QX_LayerHome> first = homeWindow(home);
    QX_RoleData::getInstance()->setWillShowLayer(static_cast<kSceneTipLayerType>(7));
    scene()->addChild(home, 0, 101);
    ASSERT_NE(homeWindow(home), nullptr);
    EXPECT_NE(homeWindow(home), first.get());
    EXPECT_EQ(static_cast<int>(QX_RoleData::getInstance()->getWillShowLayer()), 0);
}

// ---- The invite code

TEST_F(HomeSceneTest, TheInviteCodeGoesOutByteForByteOnceAndIsCleared) {
    pointAtServer();
    // Stored before the layer enters the scene; entering sends the code and clears it at once,
    // without waiting for the reply.
    QX_ServerList::getInstance()->setInviteCode("ABC");
    QX_SceneMain* home = QX_SceneMain::create(scene());
    scene()->addChild(home, 0, 101);
    EXPECT_TRUE(QX_ServerList::getInstance()->getInviteCode().empty());
    EXPECT_NE(dynamic_cast<QX_MessageBox3*>(scene()->childByTag(QX_Message::kPopupTag)), nullptr);  // 20 s waiting
    ASSERT_TRUE(server.waitForFrames(1));
    ASSERT_EQ(server.frames().size(), 1u);
    // Read in order: total length 0x000A = 10 bytes, a zero byte, the id 0x2E2C = 11820, the
    // string length 0x0003, then A, B and C. Numbers have their high byte first, and the length
    // counts itself.
    EXPECT_EQ(server.frames()[0].bytes, (Bytes{0x00, 0x0A, 0x00, 0x2E, 0x2C, 0x00, 0x03, 0x41, 0x42, 0x43}));

    // No code: nothing is sent by a second home layer.
    home->removeFromParent(true);
    scene()->addChild(QX_SceneMain::create(scene()), 0, 101);
    // Gives a wrongly sent second request time to arrive; the count of 11820 frames must still be
    // 1 afterwards.
    runFrames(5);
    EXPECT_EQ(framesOf(11820), 1u);
}

TEST_F(HomeSceneTest, TheInviteReplyShowsItsToastAndStoresFlagAndText) {
    pointAtServer();
    struct Case {
        Bytes body;
        const char* toast;
        bool flag;
        const char* text;
    };
    // The first byte is the result, optionally followed by a string with a two-byte length. 01 00
    // 02 68 69 gives success and "hi". In the fourth case the length says 5 but one byte follows,
    // so the text becomes empty and not "h". An empty body counts as a refusal.
    const Case cases[] = {{{0x01, 0x00, 0x02, 0x68, 0x69}, QX_SceneMain::kInviteOkText, true, "hi"},
                          {{0x00}, QX_SceneMain::kInviteBadText, false, ""},
                          {{0x01}, QX_SceneMain::kInviteOkText, true, ""},
                          {{0x01, 0x00, 0x05, 0x68}, QX_SceneMain::kInviteOkText, true, ""},  // a cut string
                          {{}, QX_SceneMain::kInviteBadText, false, ""}};
    for (const Case& c : cases) {
        // Start values that differ from a success: the flag must turn true, and "old" must be
        // overwritten even when the reply carries no text.
        QX_RoleData::getInstance()->setisInputInviteCode(false);
        QX_RoleData::getInstance()->setInviteText("old");
        // Drops the reply scripted for the previous case, so that request 11820 is answered with
        // this case's body alone.
        server.clearScripts();
        server.on(11820, Script().send(LoopbackGameServer::frame(11821, c.body)));
        QX_ServerList::getInstance()->setInviteCode("ABC");
        QX_SceneMain* home = QX_SceneMain::create(scene());
        scene()->addChild(home, 0, 101);
        ASSERT_TRUE(runFramesUntil([&] { return toastText() == c.toast; })) << toastText();
        EXPECT_EQ(scene()->childByTag(QX_Message::kPopupTag), nullptr);  // the waiting layer is gone
        EXPECT_EQ(QX_RoleData::getInstance()->getisInputInviteCode(), c.flag);
        // The text is compared for successful replies only; for a refusal the test checks the
        // toast and the flag.
        if (c.flag) {
            EXPECT_STREQ(QX_RoleData::getInstance()->getInviteText(), c.text);
        }
        home->removeFromParent(true);
        if (kite::Node* chat = scene()->childByTag(110)) chat->removeFromParent(true);
        // The third and fourth cases expect the same toast. One left standing would end the next
        // wait at once, before the new reply had been handled.
        if (kite::Node* toast = scene()->childByTag(QX_Message::kToastTag)) toast->removeFromParent(true);
    }
}

// ---- The clock (local time of UTC+8)

class HomeClockTest : public HomeSceneTest {
protected:
    // The zone is fixed so that midnight falls on the same tick on every machine. The old value is
    // copied into a string before setenv, which may invalidate the pointer from getenv, and tzset
    // makes the C library read the new value.
    void SetUp() override {
        HomeSceneTest::SetUp();
        const char* tz = std::getenv("TZ");
        hadTz_ = tz != nullptr;
        if (hadTz_) oldTz_ = tz;
        setenv("TZ", "Asia/Shanghai", 1);
        tzset();
    }
    // A variable that was unset is removed again and not set to an empty string; hadTz_ keeps the
    // two apart. Without the restore, later tests in the same process would run in this zone.
    void TearDown() override {
        if (hadTz_)
            setenv("TZ", oldTz_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        HomeSceneTest::TearDown();
    }
    // One second later is 00:00:00 on the 15th, and adding 86401 gives 00:00:00 on the 16th. The
    // clock tests express their ticks relative to this value.
    static constexpr unsigned int kLastSecond = 1699977599u;  // 2023-11-14 23:59:59 at UTC+8
    bool hadTz_ = false;
    std::string oldTz_;
};

TEST_F(HomeClockTest, TheDailyUseLimitsResetOncePerLocalDate) {
    struct Case {
        const char* what;
        std::vector<unsigned int> ticks;
        int resets;
    };
    // A reset comes from a tick reading exactly 00:00:00, even as the first tick, or from a date
    // change between ticks. So 23:59:59 followed by 00:00:02 resets once, while a lone 00:00:01
    // has no earlier date to differ from. Zero ticks stand for an unknown clock and change
    // nothing.
    const Case cases[] = {
        {"the tick that reads 00:00:00", {kLastSecond, kLastSecond + 1, kLastSecond + 2}, 1},
        {"none at 00:00:01 alone", {kLastSecond + 2}, 0},
        {"a clock push jumping 23:59:59 -> 00:00:02", {kLastSecond, kLastSecond + 3, kLastSecond + 4}, 1},
        {"two midnights", {kLastSecond + 1, kLastSecond + 86401}, 2},
        {"server clock not known", {0, 0, 0}, 0},
        {"the same day", {kLastSecond - 10, kLastSecond - 5, kLastSecond}, 0}};
    for (const Case& c : cases) {
        // The count lives in the singleton, so it is discarded before each case to start again
        // from 0.
        QX_ItemMgr::destroyInstance();
        // Not added to any scene: the ticks are fed straight into checkClock. The RefPtr keeps the
        // layer alive for the length of the case.
        kite::RefPtr<QX_SceneMain> home(QX_SceneMain::create());
        for (unsigned int t : c.ticks) home->checkClock(t);
        EXPECT_EQ(QX_ItemMgr::getInstance()->useItemResetCount(), c.resets) << c.what;
    }
    // A reset gives every limited item its full allowance again.
    QX_ItemMgr::getInstance()->setUseItemLastTimes(21001, 0);
    kite::RefPtr<QX_SceneMain> home(QX_SceneMain::create());
    home->checkClock(kLastSecond);
    home->checkClock(kLastSecond + 1);
    EXPECT_EQ(QX_ItemMgr::getInstance()->getUseItemLastTimes(21001), 5);
    EXPECT_EQ(QX_ItemMgr::getInstance()->getUseItemLastTimes(21003), 10);
}

TEST_F(HomeClockTest, TheSignInRequestGoesOutOnceWhenItsStampIsFromAnotherDay) {
    pointAtServer();
    QX_MoneyEevntMgr* events = QX_MoneyEevntMgr::getInstance();
    kite::RefPtr<QX_MoneySignEmperor> sign = kite::RefPtr<QX_MoneySignEmperor>::adopt(new QX_MoneySignEmperor());
    // This is 22:59:59 on the 14th. The five ticks run to 23:00:03, so none of them crosses
    // midnight, and the stamp a day earlier is the sole reason to send.
    const unsigned int now = kLastSecond - 3600;
    sign->setLastRequestTime(now - 86400);  // stamped by a device clock a day behind
    events->setSignEmperor(sign.get());
    kite::RefPtr<QX_SceneMain> home(QX_SceneMain::create());
    // The first tick sends and renews the stamp; the four after it find a stamp of the same day
    // and must stay quiet.
    for (unsigned int second = 0; second < 5; ++second) home->checkClock(now + second);
    ASSERT_TRUE(server.waitForFrames(1));
    runFrames(10);
    EXPECT_EQ(framesOf(11945), 1u);
    // A request without a body: length 5, a zero byte and the id 0x2EA9 = 11945.
    EXPECT_EQ(server.frames()[0].bytes, (Bytes{0x00, 0x05, 0x00, 0x2E, 0xA9}));
    // Equal to the first tick and not to now + 4, which shows that the later ticks did not stamp
    // again.
    EXPECT_EQ(sign->getLastRequestTime(), now);  // stamped with the server clock
}
