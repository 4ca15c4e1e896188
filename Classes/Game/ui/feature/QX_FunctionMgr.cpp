/*
 * Builds the feature interfaces, hands them the game's events and opens their windows. The
 * constructor runs init(), which turns the registered factories into stored interfaces, and then
 * arranges the day change, so factories must be set before the first getInstance(). Opening and
 * binding look up a single type, while the event calls walk a snapshot() of all interfaces.
 * goFunction() and the event walks hold a reference to the registry until they return.
 */
#include "QX_FunctionMgr.h"

#include <map>
#include <utility>

#include "QX_ClientSocket.h"
#include "QX_FeatureHooks.h"
#include "QX_FunctionActivatedTip.h"
#include "QX_GlobelModalDlgMsgQueue.h"
#include "QX_Log.h"
#include "QX_ResWindow.h"
#include "kite/scene/Director.h"
#include "kite/scene/Node.h"
#include "kite/scene/Scheduler.h"

namespace {

int g_dayPassedCalls = 0;

constexpr long long kSecondsPerDay = 86400;
// 15:59:59 as seconds of the day.
constexpr long long kDayEndSecond = 15 * 3600 + 59 * 60 + 59;
// D at or below this runs the day change at once.
constexpr long long kAtOnceSeconds = 5;
constexpr float kDayChangeMargin = 5.0f;

// Function type -> factory, filled by the top's composition.
std::map<int, QX_FunctionMgr::Factory>& factories() {
    // Made at the first call, so setFactory() works from any start-up code, whatever order the
    // files set up their statics in.
    static std::map<int, QX_FunctionMgr::Factory> table;
    return table;
}

}  // namespace

QX_FunctionMgr::QX_FunctionMgr() {
    // The director first, so that its reset hook runs after the registry's.
    kite::Director::getInstance();
    if (!init()) QX_LOG("[Error]:init function manapet");
    arrangeDayChange();
}

void QX_FunctionMgr::destroyInstance() {
    // Unscheduled here as well as in the destructor: a caller may still hold the registry.
    QX_FunctionMgr* registry = existing();
    kite::Director* director = kite::Director::existing();
    if (registry != nullptr && director != nullptr) director->scheduler()->unscheduleAll(registry);
    kite::Singleton<QX_FunctionMgr>::destroyInstance();
    QX_GlobelModalDlgMsgQueue::destroyInstance();
    QX_FeatureHooks::endRegistryData();
}

QX_FunctionMgr::~QX_FunctionMgr() {
    if (kite::Director* director = kite::Director::existing()) director->scheduler()->unscheduleAll(this);
    // Lets the interfaces go while this is still a complete registry; the releaseAll() of the base
    // destructor then finds an empty map.
    releaseAll();
}

const std::vector<int>& QX_FunctionMgr::creationOrder() {
    // init() creates only the types listed here: a factory set for another type is never called by
    // it.
    static const std::vector<int> order = {303, 304, 301, 306, 302, 102, 203, 208, 201, 105, 206, 101, 403,
                                           204, 401, 404, 305, 107, 108, 504, 103, 104, 202, 209, 210, 402,
                                           205, 106, 207, 405, 407, 406, 408, 409, 111, 109, 110, 601, 602};
    return order;
}

// A change reaches only registries made later; interfaces the present registry has already built
// stay as they are.
void QX_FunctionMgr::setFactory(int type, Factory factory) {
    if (factory)
        factories()[type] = std::move(factory);
    else
        factories().erase(type);
}

QX_FunctionMgr::Factory QX_FunctionMgr::getFactory(int type) {
    auto found = factories().find(type);
    return found == factories().end() ? Factory() : found->second;
}

bool QX_FunctionMgr::init() {
    for (int type : creationOrder()) {
        // A copy, so the factory being run stays intact even if its call changes the table.
        const Factory factory = getFactory(type);
        if (!factory) {
            QX_LOG("QX_FunctionMgr: function type %d has no factory: no interface", type);
            continue;
        }
        insertFunction(type, factory());
    }
    return true;
}

// The handles keep the walk valid when a callee removes or replaces interfaces: one removed midway
// is still called, one added midway is not.
std::vector<kite::RefPtr<NSGameFunction::CCFunctionInterface>> QX_FunctionMgr::snapshot() const {
    std::vector<kite::RefPtr<NSGameFunction::CCFunctionInterface>> all;
    all.reserve(functions().size());
    for (const auto& entry : functions()) all.emplace_back(entry.second);
    return all;
}

bool QX_FunctionMgr::goFunction(int type, kite::Object* sender) {
    // The window shown may replace (and free) the sender's window mid-call.
    kite::RefPtr<kite::Object> holdSender(sender);
    kite::RefPtr<QX_FunctionMgr> self(this);  // called directly: an interface's step may end the registry
    NSGameFunction::CCFunctionInterface* function = nullptr;
    if (!queryFunctionByType(type, &function)) return false;
    kite::RefPtr<NSGameFunction::CCFunctionInterface> hold(function);
    if (type == 301 || type == 305) {
        QX_ResWindow* window = function->createFunctionDialog();
        if (window == nullptr) return false;
        NSGameFunction::CCFunctionInterface::replaceMainSceneLayer(window);
        NSGameFunction::CCFunctionInterface::removeUnusedResource();
        return true;
    }
    // The true below tells only that an interface was found and asked, not that it opened a
    // window.
    function->onEntryClicked(sender);
    return true;
}

QX_ResWindow* QX_FunctionMgr::getFunctionMainWndByType(int type) {
    NSGameFunction::CCFunctionInterface* function = nullptr;
    if (!queryFunctionByType(type, &function)) return nullptr;
    return function->createFunctionDialog();
}

bool QX_FunctionMgr::bindEntry2Target(unsigned int type, kite::Node* node) {
    // Rejects numbers that do not fit a signed int before the cast: 4294967295 would otherwise be
    // looked up as -1.
    if (node == nullptr || type > 0x7FFFFFFFu) return false;
    NSGameFunction::CCFunctionInterface* function = nullptr;
    // allowShow() is asked before the entrance is built, so a hidden feature creates no window.
    if (!queryFunctionByType(static_cast<int>(type), &function) || !function->allowShow()) return false;
    NSGameFunction::CCFunctionWnd* entry = function->createEntryDialog();
    if (entry == nullptr) return false;
    node->addChild(entry);
    return true;
}

bool QX_FunctionMgr::bindMainDialog2Target(unsigned int type, kite::Node* node) {
    if (node == nullptr || type > 0x7FFFFFFFu) return false;
    NSGameFunction::CCFunctionInterface* function = nullptr;
    if (!queryFunctionByType(static_cast<int>(type), &function)) return false;
    QX_ResWindow* window = function->createFunctionDialog();
    if (window == nullptr) return false;
    node->addChild(window);
    return true;
}

void QX_FunctionMgr::onLoadingScene() {
    kite::RefPtr<QX_FunctionMgr> self(this);  // called directly: an interface's step may end the registry
    for (const auto& function : snapshot()) function->onLoadingScene();
    initPushMessage();
}

bool QX_FunctionMgr::onRoleLevelUp(int level) {
    kite::RefPtr<QX_FunctionMgr> self(this);  // called directly: an interface's step may end the registry
    for (const auto& function : snapshot()) {
        // The first true ends the walk: if 203 and 301 would both answer true, 203 is called and
        // 301 never hears of this level-up.
        if (function->onRoleLevelUp(level)) return true;
    }
    return false;
}

kite::ObjectArray* QX_FunctionMgr::getFunctionLevelUpTips(int level) {
    kite::RefPtr<QX_FunctionMgr> self(this);  // called directly: an interface's step may end the registry
    // Unlike onRoleLevelUp(), this asks all interfaces; without tips the caller gets an empty
    // array, not null.
    kite::ObjectArray* tips = kite::ObjectArray::create();
    for (const auto& function : snapshot()) {
        if (QX_FunctionActivatedTip* tip = function->createFunctionTipsByLevel(level)) tips->addObject(tip);
    }
    return tips;
}

void QX_FunctionMgr::onDayPassed() {
    kite::RefPtr<QX_FunctionMgr> self(this);  // called directly: an interface's step may end the registry
    // Counted before the walk, so an interface that reads dayPassedCount() in its step finds this
    // call included.
    ++g_dayPassedCalls;
    for (const auto& function : snapshot()) function->onDayPassed();
}

int QX_FunctionMgr::dayPassedCount() { return g_dayPassedCalls; }

long long QX_FunctionMgr::secondsToDayEnd(unsigned int serverTime) {
    // Widened to a signed type so that the difference can go below zero. For 144000 (16:00:00 on
    // the second day) dayEnd is 86400 + 57599 = 143999 and the result is -1.
    const long long now = serverTime;
    const long long dayEnd = now - now % kSecondsPerDay + kDayEndSecond;
    return dayEnd - now;
}

void QX_FunctionMgr::arrangeDayChange() {
    // Without a live socket the time counts as 0, which gives D = 57599 and a delay of 57604
    // seconds.
    const unsigned int now = QX_ClientSocket::isAlive() ? QX_ClientSocket::getInstance()->getServerTime() : 0;
    const long long d = secondsToDayEnd(now);
    if (d <= kAtOnceSeconds) {
        dayChangeDelay_ = 0.0f;
        onDayPassed();
        return;
    }
    // The margin carries the call past the last second of the day: at 15:59:50 D is 9, the delay
    // 14, and the call comes at 16:00:04. At 15:59:54 D is 5 and the branch above has already run
    // it.
    dayChangeDelay_ = static_cast<float>(d) + kDayChangeMargin;
    kite::Director::getInstance()->scheduler()->scheduleOnce(this, KITE_TICK(QX_FunctionMgr::onDayChangeTick),
                                                             dayChangeDelay_);
}

void QX_FunctionMgr::onDayChangeTick(float) { onDayPassed(); }
