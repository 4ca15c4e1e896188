// The login and payment SDK bridge (QX_GVMgr) and the analytics bridge
// (QX_DEMgr and the vq helpers), over the recording Java bridge.
#include "BridgeFixture.h"
#include "QX_AppHooks.h"
#include "QX_ClientSocket.h"
#include "QX_DEHelpers.h"
#include "QX_DEMgr.h"
#include "QX_GVLoginListener.h"
#include "QX_GVMgr.h"
#include "RewardTempleteValue.h"
#include "kite/base/Log.h"
#include "kite/base/ObjectArray.h"
#include "kite/base/StringObject.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/services/FileSystem.h"
#include "kite/services/SettingsStore.h"

namespace {

// Runs the SDK login and payment manager and the analytics calls against the recording Java
// bridge, with hooks supplying a fixed player, server and login scene. Outgoing calls are checked
// for signature and argument order; what the SDK would report back is played by calling login,
// onBuyFail and the like directly. A token goes to the registered login page, or, when there is no
// delegate, ends the session and opens the login scene first. Teardowns and login scenes are
// counted by the hooks, so cases can tell these paths apart.
const char kSdk[] = "com/quenor/common/GVSDKManager";
const char kDataEye[] = "com/quenor/common/DataEyeSDKManager";
// The order is player id, name, level, server id, server name. The player id travels as text
// because a JNI int has 32 bits and 9000000001 does not fit.
const char kRoleSig[] = "(Ljava/lang/String;Ljava/lang/String;IILjava/lang/String;)V";

// Has two bases because the manager keeps its delegate as a kite::Object, while only a delegate
// that is also a login listener receives the token.
class LoginPage : public kite::Object, public QX_GVLoginListener {
public:
    // Copies the text into a string, so nothing depends on how long the caller's pointer lives.
    void onLoginStart(const char* token) override { tokens.push_back(token); }
    std::vector<std::string> tokens;
};

class SdkBridgeTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        kite::SettingsStore::getInstance()->setStringForKey("PACKEAGE", "com/quenor/common/");
        QX_AppHooks::setRoleFactsHook([] {
            QX_AppHooks::RoleFacts r;
            // Larger than 32 bits, so a call that narrowed the id would show a different number.
            r.uid = 9000000001ULL;
            r.name = "林野";
            r.level = 12;
            return r;
        });
        QX_AppHooks::setServerFactsHook([] {
            QX_AppHooks::ServerFacts s;
            s.id = 3;
            s.name = "三区";
            return s;
        });
        // This hook and the next capture the fixture itself and must not run once the case object
        // is gone.
        QX_AppHooks::setSessionTeardownHook([this] { ++teardowns_; });
        QX_AppHooks::setLoginSceneFactory([this] {
            ++loginScenes_;
            return kite::Scene::create();
        });
    }
    // A running scene with a popup (the waiting indicator's tag) on it.
    kite::Scene* sceneWithPopup() {
        kite::Scene* scene = kite::Scene::create();
        scene->addChild(kite::Node::create(), 20, kPopupTag);
        kite::Director::getInstance()->runFirstScene(scene);
        return scene;
    }
    // Needs a running scene, since it is used without a null check.
    static bool hasPopup() {
        return kite::Director::getInstance()->runningScene()->childByTag(kPopupTag) != nullptr;
    }
    // Must equal the tags the game gives its popups and toasts, or the checks look at the wrong
    // node.
    static constexpr int kPopupTag = 654321;
    static constexpr int kToastTag = 654322;
    int teardowns_ = 0;
    int loginScenes_ = 0;
};

TEST_F(SdkBridgeTest, SetPayResolvesTemplatePricesOnlyForKinds0And1) {
    std::vector<QX_AppHooks::PayEntry> list;
    // Captured by reference, so assigning list in the loop changes what the next setPay sees
    // without a new hook.
    QX_AppHooks::setPayListHook([&list] { return list; });
    // For kinds 0 and 1 the value is a template id: "6" with the entry {6, 30} sends 30. Without a
    // match, or with price 0, the value itself is the amount. Text that is no number gives 0.
    struct Case {
        const char* value;
        int kind;
        std::vector<QX_AppHooks::PayEntry> payList;
        int amount;
    } cases[] = {
        {"6", 1, {{5, 10}, {6, 30}, {6, 99}}, 30},  // the first match wins
        {"6", 0, {{6, 30}}, 30},
        {"6", 1, {{6, 0}}, 6},                      // price 0 keeps the value
        {"6", 1, {{7, 30}}, 6},                     // no template of that id
        {"98", 3, {{98, 30}}, 98},                  // kind 3 never looks at the list
        {"abc", 3, {}, 0},
    };
    // One popup serves the whole loop. The first setPay has to take it away, and the check after
    // the loop sees that it is gone.
    sceneWithPopup();
    for (const Case& c : cases) {
        java_->clearCalls();
        list = c.payList;
        QX_GVMgr::getInstance()->setPay(c.value, c.kind);
        auto pays = java_->callsTo(kSdk, "pay");
        ASSERT_EQ(pays.size(), 1u) << c.value << "/" << c.kind;
        EXPECT_EQ(pays[0].kind, kite::FakeJavaBridge::CallKind::Instance);
        EXPECT_EQ(pays[0].signature, "(IILjava/lang/String;Ljava/lang/String;)V");
        // Amount, server id, player id, kind: the first row gives "30,3,9000000001,1".
        EXPECT_EQ(argsOf(kSdk, "pay")[0], std::to_string(c.amount) + ",3,9000000001," + std::to_string(c.kind));
    }
    EXPECT_FALSE(hasPopup());  // the message boxes go first
    QX_GVMgr::getInstance()->setPay(nullptr, 1);  // no text: amount 0, no crash
}

TEST_F(SdkBridgeTest, RoleEventsCarryThePlayerAndServerAndCreationIsReportedOnce) {
    QX_GVMgr* gv = QX_GVMgr::getInstance();
    // Without creatRole before it, this sends nothing. creatRole marks a new role, the next send
    // reports it and uses the mark up, and so the second of the two later sends stays silent.
    gv->sendCreatRole();
    EXPECT_TRUE(java_->callsTo(kSdk, "createRole").empty());
    gv->creatRole();
    gv->sendCreatRole();
    gv->sendCreatRole();
    gv->enterGame();
    gv->roleLevelUp();
    gv->goLogin();
    const std::string args = "9000000001,林野,12,3,三区";
    // Comparing the whole list also proves that the call was made exactly once.
    EXPECT_EQ(argsOf(kSdk, "createRole"), std::vector<std::string>{args});
    EXPECT_EQ(argsOf(kSdk, "enterGame"), std::vector<std::string>{args});
    EXPECT_EQ(argsOf(kSdk, "roleLevelUp"), std::vector<std::string>{args});
    EXPECT_EQ(java_->callsTo(kSdk, "roleLevelUp")[0].signature, kRoleSig);
    EXPECT_EQ(java_->callsTo(kSdk, "gologin").size(), 1u);
    EXPECT_EQ(gv->getCurrentLoginState(), 0);
    EXPECT_FALSE(gv->isAutoLogin());
}

TEST_F(SdkBridgeTest, TheTokenGoesToTheLoginPageAndNeverIntoTheLog) {
    LoginPage page;
    QX_GVMgr* gv = QX_GVMgr::getInstance();
    gv->registDelegate(&page);
    const std::string token = "secret-token-4f9a2c";
    kite::LogCapture log;
    gv->login(kite::StringObject::create(token));
    EXPECT_EQ(page.tokens, std::vector<std::string>{token});
    EXPECT_TRUE(gv->hasLogin());
    // The log may tell the token's length, here 19 characters, but no part of its text.
    EXPECT_FALSE(log.hasFragment("secret-token"));
    EXPECT_TRUE(log.hasFragment("19 bytes"));
    // With a login page registered, the token is simply handed over and the session stays as it
    // is.
    EXPECT_EQ(teardowns_, 0);

    // A long token is kept whole.
    std::string longToken(120, 'k');
    gv->login(kite::StringObject::create(longToken));
    EXPECT_EQ(page.tokens.back(), longToken);

    // Another delegate (the pay shop) takes no token and starts nothing.
    kite::Object shop;
    gv->registDelegate(&shop);
    gv->login(kite::StringObject::create("x"));
    // The count stays at the two tokens received before the shop replaced the page.
    EXPECT_EQ(page.tokens.size(), 2u);
    EXPECT_EQ(teardowns_, 0);
    gv->unregistDelegate(&page);  // not the delegate: no effect
    EXPECT_EQ(gv->getDelegate(), &shop);
    gv->unregistDelegate(&shop);
    EXPECT_EQ(gv->getDelegate(), nullptr);
}

TEST_F(SdkBridgeTest, ATokenWhileTheHomeSceneRunsEndsTheGameAndShowsTheLoginBackground) {
    kite::Director* d = kite::Director::getInstance();
    kite::Scene* home = kite::Scene::create();
    // Tag 101 marks the home scene, so the end of the case can tell that another scene is running.
    home->addChild(kite::Node::create(), 0, 101);
    d->runFirstScene(home);
    // Creates the socket, so that isAlive being false after the login shows it was destroyed and
    // not merely never made.
    QX_ClientSocket::getInstance();
    kite::SettingsStore::getInstance()->setBoolForKey("isGameInitOver", true);

    // No delegate is registered here, which is what sends the token down the path that ends the
    // game.
    QX_GVMgr::getInstance()->login(kite::StringObject::create("tok"));
    EXPECT_EQ(teardowns_, 1);
    EXPECT_FALSE(QX_ClientSocket::isAlive());
    // The default is true, so a missing key would fail here: false must really be stored.
    EXPECT_FALSE(kite::SettingsStore::getInstance()->boolForKey("isGameInitOver", true));
    EXPECT_EQ(loginScenes_, 1);
    // The new scene is looked for only after one frame, in which the director carries out the
    // change.
    d->step(1.0f / 60);
    EXPECT_NE(d->runningScene(), home);
    EXPECT_EQ(d->runningScene()->childByTag(101), nullptr);
    EXPECT_TRUE(QX_GVMgr::getInstance()->hasLogin());
}

TEST_F(SdkBridgeTest, ALoginPageMadeByTheNewSceneGetsTheToken) {
    LoginPage page;
    // Takes the place of the fixture's factory. The page registers while login is still running,
    // so the token can reach it only if the manager looks for its delegate again after the scene
    // is made.
    QX_AppHooks::setLoginSceneFactory([&page] {
        QX_GVMgr::getInstance()->registDelegate(&page);
        return kite::Scene::create();
    });
    QX_GVMgr::getInstance()->login(kite::StringObject::create("tok"));
    EXPECT_EQ(page.tokens, std::vector<std::string>{"tok"});
    EXPECT_NE(kite::Director::getInstance()->runningScene(), nullptr);  // run as the first scene
    // The page lives on the stack while the manager lives on until TearDown, so the pointer has to
    // be withdrawn first.
    QX_GVMgr::getInstance()->unregistDelegate(&page);
}

TEST_F(SdkBridgeTest, LogoutNeedsAnSdkLoginThenDeletesTheManagerAndReturnsToLogin) {
    // Logout starts the main music, whose file name is looked up in this table: entry 0 is
    // music/main.mp3.
    writeMusicTable();
    kite::Director* d = kite::Director::getInstance();
    d->runFirstScene(kite::Scene::create());
    QX_GVMgr* gv = QX_GVMgr::getInstance();
    gv->login(kite::StringObject::create("a"));  // 1 character: not a login
    // Clears what the login just above may have counted, so the checks below see goLogout alone.
    teardowns_ = 0;
    loginScenes_ = 0;
    gv->goLogout();
    // Java is told in any case, but without an SDK login the manager stays alive and the session
    // is not ended.
    EXPECT_EQ(java_->callsTo(kSdk, "logout").size(), 1u);
    EXPECT_TRUE(QX_GVMgr::isAlive());
    EXPECT_EQ(teardowns_, 0);

    LoginPage page;
    gv->registDelegate(&page);
    // Two characters are enough to count as a login. The page is the delegate, so this starts no
    // teardown, and the one counted below belongs to logout.
    gv->login(kite::StringObject::create("ab"));
    gv->logout();  // deletes gv: ASan would catch any later touch of it
    EXPECT_FALSE(QX_GVMgr::isAlive());
    EXPECT_EQ(teardowns_, 1);
    EXPECT_EQ(loginScenes_, 1);
    EXPECT_FALSE(kite::SettingsStore::getInstance()->boolForKey("isGameInitOver", true));
    EXPECT_EQ(music(), std::vector<std::string>{"music/main.mp3 loop"});
    // A fresh manager: no token, no delegate.
    EXPECT_FALSE(QX_GVMgr::getInstance()->hasLogin());
    EXPECT_EQ(QX_GVMgr::getInstance()->getDelegate(), nullptr);
}

TEST_F(SdkBridgeTest, PurchaseFailureShowsTheToastOnlyWithADelegate) {
    kite::FileSystem::getInstance()->setResourceRoot(std::string(QX_TEST_FIXTURES) + "/layouts/");
    kite::Scene* scene = sceneWithPopup();
    QX_GVMgr* gv = QX_GVMgr::getInstance();
    // Without a delegate, a failed purchase leaves both the popup and the scene untouched.
    gv->onBuyFail();
    EXPECT_TRUE(hasPopup());
    EXPECT_EQ(scene->childByTag(kToastTag), nullptr);
    kite::Object shop;
    gv->registDelegate(&shop);
    gv->onBuyFail();
    gv->onBuyCancle();
    EXPECT_FALSE(hasPopup());
    EXPECT_NE(scene->childByTag(kToastTag), nullptr);
    // The failure has already removed the first popup, so a new one is needed to show what
    // removeLoading takes away.
    scene->addChild(kite::Node::create(), 20, kPopupTag);
    gv->removeLoading();
    EXPECT_FALSE(hasPopup());
    EXPECT_NE(scene->childByTag(kToastTag), nullptr);  // toasts are not popups
    gv->unregistDelegate(&shop);
}

TEST_F(SdkBridgeTest, AnalyticsCallsCarryTheirSignaturesAndArgumentsInOrder) {
    QX_DEMgr* de = QX_DEMgr::getInstance();
    de->login("acc", "一区");
    de->setAccountType(2);
    de->setGameServer("一区");
    de->setLevel(30);
    de->setGender(2);
    de->beginTask(11, 4);
    de->completeTask(11);
    de->beginLevel(101);
    de->completeLevel(101);
    de->failLevel(102, 7);
    de->setCoinNum(500, "宝石");
    de->gain("a", "b", 1, 2);
    de->lost("c", "d", 3, 4);
    // The first argument is not sent as a number but picks a word: 1 becomes "item" and 2 becomes
    // "pet", placed after the id.
    vqBuyItem(1, 21104, 2, 40, "金币", "shop");
    vqBuyItem(2, 5001, 1, 1, "未知", "shop");
    vqConsumeItem(1, 30007, 5, "use");
    vqGetItem(2, 5002, 1, "gift");

    struct Expect {
        const char* method;
        const char* signature;
        const char* args;
    } table[] = {
        {"login", "(Ljava/lang/String;Ljava/lang/String;)V", "acc,一区"},
        {"setAccountType", "(I)V", "2"},
        {"setGameServer", "(Ljava/lang/String;)V", "一区"},
        {"setLevel", "(I)V", "30"},
        {"setGender", "(I)V", "2"},
        {"beginTask", "(II)V", "11,4"},
        {"completeTask", "(I)V", "11"},
        {"beginLevel", "(I)V", "101"},
        {"completeLevel", "(I)V", "101"},
        {"failLevel", "(II)V", "102,7"},
        {"setCoinNum", "(ILjava/lang/String;)V", "500,宝石"},
        {"gain", "(Ljava/lang/String;Ljava/lang/String;II)V", "a,b,1,2"},
        {"lost", "(Ljava/lang/String;Ljava/lang/String;II)V", "c,d,3,4"},
        {"consumeItem", "(ILjava/lang/String;ILjava/lang/String;)V", "30007,item,5,use"},
        {"getItem", "(ILjava/lang/String;ILjava/lang/String;)V", "5002,pet,1,gift"},
    };
    for (const Expect& e : table) {
        auto calls = java_->callsTo(kDataEye, e.method);
        // Exactly one call is allowed per row, so buyItem, which is called twice, is checked
        // separately below.
        ASSERT_EQ(calls.size(), 1u) << e.method;
        EXPECT_EQ(calls[0].kind, kite::FakeJavaBridge::CallKind::Instance) << e.method;
        EXPECT_EQ(calls[0].signature, e.signature) << e.method;
        EXPECT_EQ(argsOf(kDataEye, e.method)[0], e.args) << e.method;
    }
    EXPECT_EQ(argsOf(kDataEye, "buyItem"),
              (std::vector<std::string>{"21104,item,2,40,金币,shop", "5001,pet,1,1,未知,shop"}));
    EXPECT_EQ(java_->callsTo(kDataEye, "buyItem")[0].signature,
              "(ILjava/lang/String;IILjava/lang/String;Ljava/lang/String;)V");
}

TEST_F(SdkBridgeTest, RewardListsReportEachRewardUntilTheFirstNonReward) {
    kite::ObjectArray* rewards = kite::ObjectArray::create();
    RewardTempleteValue* item = RewardTempleteValue::create();
    item->setType(1);
    item->setValueID(30008);
    item->setNumber(50);
    // No number is set for the pet, and it is reported with a count of 1.
    RewardTempleteValue* pet = RewardTempleteValue::create();
    pet->setType(2);
    pet->setValueID(1004);
    rewards->addObject(item);
    rewards->addObject(pet);
    // Ends the walk through the list: the item added after it is not reported, which leaves two
    // calls in all.
    rewards->addObject(kite::StringObject::create("not a reward"));
    rewards->addObject(item);
    vqGetItem(rewards, "mail");
    // A null list reports nothing, so "none" appears in no recorded call.
    vqGetItem(nullptr, "none");
    EXPECT_EQ(argsOf(kDataEye, "getItem"), (std::vector<std::string>{"30008,item,50,mail", "1004,pet,1,mail"}));
}

}  // namespace
