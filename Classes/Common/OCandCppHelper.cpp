/*
 * Passes device requests to two Java classes and plans the player's reminders. EnterBackGroud
 * takes one snapshot of the role, turns each coming event into seconds from now, and hands these
 * to setLocalTips or to the notification manager; EnterFront asks for the messages to be removed
 * again. Reminders are addressed by name, so the name used to schedule one must also be used to
 * cancel it.
 */
#include "OCandCppHelper.h"

#include <ctime>

#include "JavaCppHelper.h"
#include "QX_AppHooks.h"
#include "QX_InCharge.h"
#include "QX_Log.h"
#include "QX_NotificationMgr.h"
#include "QX_ServerZone.h"
#include "kite/services/Clock.h"
#include "kite/services/JavaBridge.h"
#include "kite/services/SettingsStore.h"

std::string OCandCppHelper::m_strVersion;
std::string OCandCppHelper::m_strProjectID;
std::string OCandCppHelper::m_strProductName;
std::string OCandCppHelper::m_strUniString;

// These paths are fixed here, whereas JavaCppHelper builds its own from a setting; a changed Java
// package has to be followed in both places.
const char* const OCandCppHelper::kHelperClass = "com/quenor/common/JavaToCppHelper";
const char* const OCandCppHelper::kPushClass = "com/quenor/common/PushMessageManager";

namespace {

const char kStringResult[] = "()Ljava/lang/String;";

// Seconds from now to the next time a daily moment comes round, given its time
// today: today's when still ahead, else tomorrow's.
int64_t secondsToNext(int64_t todayAt, int64_t now) {
    // With the moment at 19:55 and now at 20:00 the difference is -300, so the result is 86100,
    // tomorrow's. A moment that is exactly now also moves on a day, since setLocalTips refuses 0
    // seconds.
    int64_t s = todayAt - now;
    return s > 0 ? s : s + 86400;
}

}  // namespace

bool OCandCppHelper::setLocalTips(const std::string& text, int seconds, const std::string& name, bool) {
    if (seconds <= 0) return false;
    if (QX_AppHooks::roleFacts().pushNightMute) {
        std::tm fire{};
        if (!kite::Clock::localTime(kite::Clock::nowSeconds() + seconds, fire)) return false;
        // The hour tested is the one when the message would fire, not the present one. Hour 22 is
        // still allowed, so 22:59 passes while 23:00 and 7:59 are refused.
        if (fire.tm_hour < 8 || fire.tm_hour > 22) return false;
    }
    kite::JavaBridge::get()->callInstanceVoid(
        kPushClass, "pushMessage", "(Ljava/lang/String;ILjava/lang/String;)V",
        {kite::JavaArg::string(text), kite::JavaArg::integer(seconds), kite::JavaArg::string(name)});
    return true;
}

void OCandCppHelper::cancelLocalTips(const std::string& name) {
    kite::JavaBridge::get()->callInstanceVoid(kPushClass, "cancelMessage", "(Ljava/lang/String;)V",
                                              {kite::JavaArg::string(name)});
}

void OCandCppHelper::removeAllMessage() {
    kite::JavaBridge::get()->callInstanceVoid(kPushClass, "removeAllMessage", "()V");
}

std::string OCandCppHelper::getVervion() {
    m_strVersion = kite::JavaBridge::get()->callStaticString(kHelperClass, "getVersion", kStringResult);
    return m_strVersion;
}

std::string OCandCppHelper::getProjectID() {
    m_strProjectID = kite::JavaBridge::get()->callStaticString(kHelperClass, "getProjectID", kStringResult);
    return m_strProjectID;
}

std::string OCandCppHelper::getProjectName() {
    m_strProductName = kite::JavaBridge::get()->callStaticString(kHelperClass, "getProductName", kStringResult);
    return m_strProductName;
}

std::string OCandCppHelper::getUniString() {
    m_strUniString = kite::JavaBridge::get()->callStaticString(kHelperClass, "getDevID", kStringResult);
    QX_LOG("GetUniString:%s", m_strUniString.c_str());
    return m_strUniString;
}

void OCandCppHelper::goUpdate(const std::string& url) {
    kite::JavaBridge::get()->callStaticVoid(kHelperClass, "update", "(Ljava/lang/String;)V",
                                            {kite::JavaArg::string(url)});
}

bool OCandCppHelper::createFileWithPath(const std::string& path) {
    // "a/b/c.txt" sends "a/b"; both "c.txt" and "/c.txt" send an empty folder.
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    return kite::JavaBridge::get()->callStaticBoolean(kHelperClass, "createfile", "(Ljava/lang/String;)Z",
                                                      {kite::JavaArg::string(folder)});
}

bool OCandCppHelper::isconnectWIFI() { return JavaCppHelper::getInstance()->isconnectWIFI(); }

bool OCandCppHelper::isconnect3G() { return JavaCppHelper::getInstance()->isconnect3G(); }

std::string OCandCppHelper::getChannelAndVer() { return std::string(); }

void OCandCppHelper::setLockSceen(bool) {}

void OCandCppHelper::convertScollerViewSuitable(kite::Node*) {}

void OCandCppHelper::EnterBackGroud() {
    // Going to the background while this flag is set plans no reminders. EnterFront clears it, so
    // the next time counts again.
    if (NSDataExchange::g_bInCharge) return;
    if (!kite::SettingsStore::getInstance()->boolForKey("isGameInitOver", false)) return;
    // The waiting times below are measured from this one server time, while the night mute in
    // setLocalTips goes by the device clock.
    int64_t now = getServerNow();
    QX_AppHooks::RoleFacts role = QX_AppHooks::roleFacts();
    if (role.level > 19) {
        if (role.energy < role.maxEnergy) {
            // nextEnergyTime already covers the first missing point, so only the points after it
            // add 1800 seconds each. At 47 of 50 with the next point due in 600 seconds, this
            // gives 600 + 2 * 1800 = 4200.
            int64_t s = role.nextEnergyTime + static_cast<int64_t>(role.maxEnergy - role.energy - 1) * 1800 - now;
            // A moment already past, or at most 9 seconds away, gets no reminder.
            if (s > 9)
                setLocalTips("尊敬的训练师，您的精力已经恢复，请继续远征吧！", static_cast<int>(s), "role_energy_full");
        } else {
            // With energy full, a reminder planned earlier would announce something that has
            // already happened.
            cancelLocalTips("role_energy_full");
        }
        if (role.adventure < role.maxAdventure) {
            // Same reckoning with 360 seconds a point: 7 of 10 with the next due in 100 seconds
            // gives 100 + 2 * 360 = 820.
            int64_t s = role.nextAdventureTime +
                        static_cast<int64_t>(role.maxAdventure - role.adventure - 1) * 360 - now;
            if (s > 9)
                QX_NotificationMgr::getInstence()->setLocalTips("尊敬的训练师，您的冒险次数已经恢复，让我们冒险吧！",
                                                               static_cast<int>(s), "role_discovry_full", 0);
        } else {
            QX_NotificationMgr::getInstence()->removeTipsByName("role_discovry_full");
        }
    }
    static const char* const kMealText[2] = {"尊敬的训练师，午饭已经为您准备好了！", "尊敬的训练师，晚饭已经为您准备好了！"};
    static const char* const kMealName[2] = {"role_get_energy_noon", "role_get_energy_evening"};
    for (int i = 0; i < 2; ++i) {
        int start = 0;
        if (!QX_AppHooks::mealEnergyStart(i, start)) continue;
        // start counts seconds from midnight: 43500 splits into 12, 5 and 0, that is 12:05:00.
        int64_t todayAt = gettime_tWithServerZone(start / 3600, (start / 60) % 60, start % 60);
        setLocalTips(kMealText[i], static_cast<int>(secondsToNext(todayAt, now)), kMealName[i]);
    }
    if (role.level > 9) {
        int64_t todayAt = gettime_tWithServerZone(19, 55, 0);
        setLocalTips("尊敬的训练师，火箭队又来捣乱，快和我们一起制裁他们吧！", static_cast<int>(secondsToNext(todayAt, now)),
                     "fight_cm");
    }
    QX_NotificationMgr::getInstence()->loadTips();
}

void OCandCppHelper::EnterFront() {
    // Cleared before the test below, so the flag does not stay set when loading has not finished.
    NSDataExchange::g_bInCharge = false;
    if (kite::SettingsStore::getInstance()->boolForKey("isGameInitOver", false)) removeAllMessage();
}
