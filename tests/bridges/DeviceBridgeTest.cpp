// The device bridge: JavaCppHelper, OCandCppHelper, the reminder queue and
// the server-zone time helpers, over the recording Java bridge.
#include <ctime>

#include "BridgeFixture.h"
#include "JavaCppHelper.h"
#include "OCandCppHelper.h"
#include "QX_AppHooks.h"
#include "QX_InCharge.h"
#include "QX_NotificationMgr.h"
#include "QX_ServerZone.h"
#include "kite/base/Log.h"
#include "kite/services/Clock.h"
#include "kite/services/SettingsStore.h"

namespace {

// Runs the device-facing helpers against a recording fake of the Java side and checks the values
// they return as well as the calls they leave behind. A case scripts answers by class and method,
// calls a helper, then reads the recorded calls back. The fixture stores the package prefix the
// helpers build class names from. Reminder rules also depend on the local time and the role facts,
// so cases pin the clock and install a hook before calling them.
const char kHelper[] = "com/quenor/common/JavaToCppHelper";
const char kPush[] = "com/quenor/common/PushMessageManager";

class DeviceBridgeTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        // Has to follow the base SetUp, whose reset renews the singletons and would lose the
        // value. The prefix ends in a slash and equals the start of kHelper, so the calls are
        // recorded under the names the cases look up.
        kite::SettingsStore::getInstance()->setStringForKey("PACKEAGE", "com/quenor/common/");
    }
    void TearDown() override {
        kite::Clock::useSystemClock();
        BridgeTest::TearDown();
    }
    // Pins the device clock at a local time (Asia/Shanghai) of 2026-03-10.
    static void pinLocal(int hour, int minute) {
        // The zone comes first because fromLocalTime depends on it: 23:00 in Shanghai is 15:00
        // UTC.
        kite::Clock::setTimeZone("Asia/Shanghai");
        std::tm t{};
        // std::tm counts years from 1900 and months from 0, so 126 and 2 mean March 2026.
        t.tm_year = 126;
        t.tm_mon = 2;
        t.tm_mday = 10;
        t.tm_hour = hour;
        t.tm_min = minute;
        // A negative value leaves it to the conversion whether daylight saving applies.
        t.tm_isdst = -1;
        kite::Clock::setFakeMilliseconds(kite::Clock::fromLocalTime(t) * 1000);
    }
    static void nightMute(bool on) {
        // Captures the flag by value, since the hook runs after this function has returned. The
        // other role facts keep their defaults.
        QX_AppHooks::setRoleFactsHook([on] {
            QX_AppHooks::RoleFacts r;
            r.pushNightMute = on;
            return r;
        });
    }
};

TEST_F(DeviceBridgeTest, HelpersCallTheirJavaMethodsWithTheNamedSignaturesAndAnswers) {
    // isconnect3G gets no scripted answer, and the case expects false from it.
    java_->setReturnBool(kHelper, "isconnectWIFI", true);
    java_->setReturnInt(kHelper, "getRam", 2048);
    java_->setReturnString(kHelper, "getMacAddress", "00:11:22:33:44:55");
    java_->setReturnString(kHelper, "getVersion", "1.0.7");
    java_->setReturnString(kHelper, "getProjectID", "p-9");
    java_->setReturnString(kHelper, "getProductName", "游戏");
    java_->setReturnString(kHelper, "getDevID", "dev-42");
    java_->setReturnBool(kHelper, "createfile", true);

    JavaCppHelper* h = JavaCppHelper::getInstance();
    EXPECT_TRUE(h->isconnectWIFI());
    EXPECT_FALSE(h->isconnect3G());
    EXPECT_EQ(h->getMem(), 2048);
    EXPECT_EQ(h->getMacAddress(), "00:11:22:33:44:55");
    // False although createfile is scripted to answer true. The argument list at the end holds no
    // entry for "a/b", so this call never reaches createfile, unlike the one in OCandCppHelper.
    EXPECT_FALSE(h->createFileWithPath("a/b"));
    EXPECT_TRUE(OCandCppHelper::isconnectWIFI());
    EXPECT_EQ(OCandCppHelper::getVervion(), "1.0.7");
    EXPECT_EQ(OCandCppHelper::getProjectID(), "p-9");
    EXPECT_EQ(OCandCppHelper::getProjectName(), "游戏");
    kite::LogCapture log;
    EXPECT_EQ(OCandCppHelper::getUniString(), "dev-42");
    EXPECT_TRUE(log.has("GetUniString:dev-42"));
    // The getters also leave their last answer in static fields, which the next case relies on.
    EXPECT_EQ(OCandCppHelper::m_strVersion, "1.0.7");
    EXPECT_EQ(OCandCppHelper::m_strUniString, "dev-42");
    EXPECT_TRUE(OCandCppHelper::createFileWithPath("down/res/pack.zip"));
    OCandCppHelper::createFileWithPath("nofolder");
    OCandCppHelper::goUpdate("http://127.0.0.1/app.apk");
    EXPECT_EQ(OCandCppHelper::getChannelAndVer(), "");

    struct Expect {
        const char* method;
        const char* signature;
    } table[] = {
        {"isconnectWIFI", "()Z"},
        {"isconnect3G", "()Z"},
        {"getRam", "()I"},
        {"getMacAddress", "()Ljava/lang/String;"},
        {"getVersion", "()Ljava/lang/String;"},
        {"getProjectID", "()Ljava/lang/String;"},
        {"getProductName", "()Ljava/lang/String;"},
        {"getDevID", "()Ljava/lang/String;"},
        {"createfile", "(Ljava/lang/String;)Z"},
        {"update", "(Ljava/lang/String;)V"},
    };
    for (const Expect& e : table) {
        auto calls = java_->callsTo(kHelper, e.method);
        // Stops the case before calls[0] is read from an empty list. The count is not fixed at one
        // because some methods, such as isconnectWIFI, are called through both helpers.
        ASSERT_FALSE(calls.empty()) << e.method;
        EXPECT_EQ(calls[0].signature, e.signature) << e.method;
        EXPECT_EQ(calls[0].kind, kite::FakeJavaBridge::CallKind::Static) << e.method;
    }
    // Java receives the folder and not the file: "down/res/pack.zip" is cut at its last slash to
    // "down/res", and a path without a slash gives an empty text.
    EXPECT_EQ(argsOf(kHelper, "createfile"), (std::vector<std::string>{"down/res", ""}));
    EXPECT_EQ(argsOf(kHelper, "update"), (std::vector<std::string>{"http://127.0.0.1/app.apk"}));
}

TEST_F(DeviceBridgeTest, AMissingJavaClassGivesFalseZeroAndEmptyTexts) {
    java_->setMissingClass(kHelper);
    java_->setMissingClass(kPush);
    // A stale value is planted so that the check below proves a failed call overwrites the field
    // with an empty text.
    OCandCppHelper::m_strVersion = "old";
    EXPECT_FALSE(JavaCppHelper::getInstance()->isconnectWIFI());
    EXPECT_EQ(JavaCppHelper::getInstance()->getMem(), 0);
    EXPECT_EQ(JavaCppHelper::getInstance()->getMacAddress(), "");
    EXPECT_EQ(OCandCppHelper::getVervion(), "");
    EXPECT_EQ(OCandCppHelper::m_strVersion, "");
    EXPECT_FALSE(OCandCppHelper::createFileWithPath("a/b"));
    // setLocalTips answers for the rules, not for the device.
    EXPECT_TRUE(OCandCppHelper::setLocalTips("t", 5, "n"));
}

TEST_F(DeviceBridgeTest, JavaCppHelperBuildsItsClassPathFromTheSetting) {
    // Changed before this case first uses the helper, so the case does not tell whether the path
    // is read once or at each call.
    kite::SettingsStore::getInstance()->setStringForKey("PACKEAGE", "org/other/");
    JavaCppHelper::getInstance()->isconnect3G();
    EXPECT_EQ(java_->callsTo("org/other/JavaToCppHelper", "isconnect3G").size(), 1u);
}

// A reminder needs a positive delay. With night mute on, the local time at which it fires decides,
// not the time now: 07:00 plus 3540 s is 07:59 and is refused, while 07:00 plus 3600 s is 08:00
// and passes.
TEST_F(DeviceBridgeTest, SetLocalTipsRules) {
    struct Case {
        const char* what;
        bool mute;
        int hour, minute;  // local time now
        int seconds;
        bool scheduled;
    } cases[] = {
        {"0 seconds", false, 12, 0, 0, false},
        {"negative seconds", false, 12, 0, -5, false},
        {"night mute off, fires 23:30", false, 23, 0, 1800, true},
        {"night mute on, fires 23:30", true, 23, 0, 1800, false},
        {"night mute on, fires 08:00", true, 7, 0, 3600, true},
        {"night mute on, fires 07:59", true, 7, 0, 3540, false},
        {"night mute on, fires 22:59", true, 22, 0, 3540, true},
    };
    for (const Case& c : cases) {
        // The rows share one bridge, so calls from the row before would spoil the count.
        java_->clearCalls();
        nightMute(c.mute);
        pinLocal(c.hour, c.minute);
        // The fourth argument is true in each row, which leaves the role's own mute setting to
        // decide.
        EXPECT_EQ(OCandCppHelper::setLocalTips("文本", c.seconds, "name", true), c.scheduled) << c.what;
        auto pushes = java_->callsTo(kPush, "pushMessage");
        ASSERT_EQ(pushes.size(), c.scheduled ? 1u : 0u) << c.what;
        if (c.scheduled) {
            EXPECT_EQ(pushes[0].kind, kite::FakeJavaBridge::CallKind::Instance);
            EXPECT_EQ(pushes[0].signature, "(Ljava/lang/String;ILjava/lang/String;)V");
            EXPECT_EQ(argsOf(kPush, "pushMessage")[0], "文本," + std::to_string(c.seconds) + ",name") << c.what;
        }
    }
    OCandCppHelper::cancelLocalTips("gone");
    OCandCppHelper::removeAllMessage();
    EXPECT_EQ(argsOf(kPush, "cancelMessage"), (std::vector<std::string>{"gone"}));
    ASSERT_EQ(java_->callsTo(kPush, "removeAllMessage").size(), 1u);
    EXPECT_EQ(java_->callsTo(kPush, "removeAllMessage")[0].signature, "()V");
}

TEST_F(DeviceBridgeTest, ReminderQueueKeepsOnePerNameAndHandsLiveType0OnesOver) {
    QX_NotificationMgr* q = QX_NotificationMgr::getInstence();
    // The third argument is the key. A second reminder under the same name is refused, and the
    // queued message and time stay as they were.
    EXPECT_TRUE(q->setLocalTips("first", 600, "role_discovry_full", 0));
    EXPECT_FALSE(q->setLocalTips("second", 900, "role_discovry_full", 0));
    ASSERT_EQ(q->tips().size(), 1u);
    EXPECT_EQ(q->tips()[0]->getMessage(), "first");
    EXPECT_EQ(q->tips()[0]->getTime(), 600);

    EXPECT_TRUE(q->setLocalTips("other", 300, "kind1", 1));
    // The queue accepts a delay of 0, which the device rules refuse; such an entry goes away at
    // the next loadTips.
    EXPECT_TRUE(q->setLocalTips("spent", 0, "spent", 0));
    // loadTips pushes the type 0 reminder only while this setting is on. The type 1 entry stays
    // queued without being pushed.
    kite::SettingsStore::getInstance()->setBoolForKey("adventure", true);
    q->loadTips();
    // The spent one is dropped; type 0 goes to the device with its remaining time.
    ASSERT_EQ(q->tips().size(), 2u);
    EXPECT_EQ(argsOf(kPush, "pushMessage"), (std::vector<std::string>{"first,600,role_discovry_full"}));

    java_->clearCalls();
    kite::SettingsStore::getInstance()->setBoolForKey("adventure", false);
    q->loadTips();
    EXPECT_TRUE(java_->callsTo(kPush, "pushMessage").empty());

    // Takes the entry out of the queue without a cancel call. removeTips does cancel what it
    // removes, so "kind1" is the only name recorded.
    q->removeTipsByName("role_discovry_full");
    ASSERT_EQ(q->tips().size(), 1u);
    q->removeTips();
    EXPECT_TRUE(q->tips().empty());
    EXPECT_EQ(argsOf(kPush, "cancelMessage"), (std::vector<std::string>{"kind1"}));
}

TEST_F(DeviceBridgeTest, ServerZoneHelpersUseTheServerClock) {
    // No heart-beat yet: the server clock reads 0 (1970-01-01 00:00 UTC, a Thursday).
    EXPECT_EQ(getServerNow(), 0);
    // The arguments are a clock time at UTC+8, and the result is a timestamp: 19:55 there is 11:55
    // UTC, or 42900.
    EXPECT_EQ(gettime_tWithServerZone(19, 55, 0), (11 * 3600) + 55 * 60);
    EXPECT_EQ(gettime_tWithServerZone(8, 0, 0), 0);
    // 3 minus 8 is -5, which wraps to 19, so the result stays within the same UTC day and does not
    // go negative.
    EXPECT_EQ(gettime_tWithServerZone(3, 0, 30), 19 * 3600 + 30);  // hour below the offset
    EXPECT_EQ(getwadWithServerZone(), 4);
    kite::Clock::setTimeZone("Asia/Shanghai");
    EXPECT_EQ(getseflzone(), 8);
    kite::Clock::setTimeZone("America/New_York");
    int zone = getseflzone();
    // The clock is not pinned here, so either offset is right, depending on daylight saving.
    EXPECT_TRUE(zone == -5 || zone == -4) << zone;
    kite::Clock::setTimeZone("Pacific/Kiritimati");  // UTC+14 is clamped
    EXPECT_EQ(getseflzone(), 12);
    kite::Clock::setTimeZone("Asia/Shanghai");
}

TEST_F(DeviceBridgeTest, ReminderHooksHonourTheInChargeFlagAndTheLoadingState) {
    QX_AppHooks::setRoleFactsHook([] {
        QX_AppHooks::RoleFacts r;
        r.level = 25;
        r.energy = 10;
        r.maxEnergy = 10;
        r.adventure = 3;
        r.maxAdventure = 5;
        r.nextAdventureTime = 100;
        return r;
    });
    kite::SettingsStore* s = kite::SettingsStore::getInstance();
    s->setBoolForKey("isGameInitOver", true);
    // With the flag set, going to the background makes no Java call at all, even though loading is
    // over.
    NSDataExchange::g_bInCharge = true;
    OCandCppHelper::EnterBackGroud();
    EXPECT_TRUE(java_->calls().empty());

    NSDataExchange::g_bInCharge = false;
    s->setBoolForKey("adventure", true);
    OCandCppHelper::EnterBackGroud();
    // Energy full: its notification is withdrawn; adventures: 100 + 1 x 360 s.
    EXPECT_EQ(argsOf(kPush, "cancelMessage"), (std::vector<std::string>{"role_energy_full"}));
    ASSERT_EQ(QX_NotificationMgr::getInstence()->tips().size(), 1u);
    // Two adventures are missing: the first comes back in 100 s and the second 360 s later.
    EXPECT_EQ(QX_NotificationMgr::getInstence()->tips()[0]->getTime(), 460);
    auto fight = argsOf(kPush, "pushMessage");
    ASSERT_EQ(fight.size(), 2u);  // the raid reminder, then the queued adventure reminder
    EXPECT_NE(fight[0].find("fight_cm"), std::string::npos);
    EXPECT_NE(fight[1].find("role_discovry_full"), std::string::npos);

    java_->clearCalls();
    // Raised again to show that EnterFront clears the flag itself and still withdraws the device's
    // messages.
    NSDataExchange::g_bInCharge = true;
    OCandCppHelper::EnterFront();
    EXPECT_FALSE(NSDataExchange::g_bInCharge);
    EXPECT_EQ(java_->callsTo(kPush, "removeAllMessage").size(), 1u);
    // The in-charge flag is already down here, so the silence that follows comes from the loading
    // state alone.
    s->setBoolForKey("isGameInitOver", false);
    java_->clearCalls();
    OCandCppHelper::EnterBackGroud();
    OCandCppHelper::EnterFront();
    EXPECT_TRUE(java_->calls().empty());
}

}  // namespace
