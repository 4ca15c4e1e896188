#include "QX_FunctionMgr.h"

#include "QX_AbsolvedConfigure.h"
#include "QX_ClientSocket.h"
#include "QX_FunctionActivatedTip.h"
#include "QX_FunctionRule.h"
#include "QX_GlobelModalDlgMsgQueue.h"
#include "QX_Log.h"
#include "QX_RechargeSystem.h"
#include "QX_ResWindow.h"
#include "QX_SynopsisConfig.h"
#include "QX_SystemDataMgr.h"
#include "kite/scene/Director.h"
#include "kite/scene/Node.h"
#include "kite/scene/Scheduler.h"

// The interfaces of every feature.
#include "QX_AbsolvedInterface.h"
#include "QX_AchievementInterface.h"
#include "QX_AdventureEntry.h"
#include "QX_BackpackInterface.h"
#include "QX_Championship.h"
#include "QX_ChangeCoinInterface.h"
#include "QX_CommandActivaty.h"
#include "QX_CommandFormation.h"
#include "QX_CommandFriend.h"
#include "QX_CommandHome.h"
#include "QX_ComposeInterface.h"
#include "QX_ConfigActivatyInterface.h"
#include "QX_DailyInterface.h"
#include "QX_EmailInterface.h"
#include "QX_FeedBackInterface.h"
#include "QX_FunctionAprCardInterface.h"
#include "QX_FunctionBigWorldInterface.h"
#include "QX_FunctionBudokanInterface.h"
#include "QX_FunctionFestival.h"
#include "QX_FunctionKingInterface.h"
#include "QX_FunctionNoRuleFight.h"
#include "QX_FunctionRanking.h"
#include "QX_FunctionTrainerRoad.h"
#include "QX_FunctionTrainerTroveInterface.h"
#include "QX_FunctionValentineDay.h"
#include "QX_GiftsInterface.h"
#include "QX_IngotsShopInterface.h"
#include "QX_ItemShopInterface.h"
#include "QX_MysteryShopInterface.h"
#include "QX_PayShopInterface.h"
#include "QX_PerfectRaceInterface.h"
#include "QX_RecoveryEnergyInterface.h"
#include "QX_RefreshShopInterface.h"
#include "QX_ResearchInstituteInterface.h"
#include "QX_RuleFightInterface.h"
#include "QX_ShowPicInterface.h"
#include "QX_SpriteRoomInterface.h"
#include "QX_TaskSystemInterface.h"
#include "QX_ToyShopInterface.h"

namespace {

int g_dayPassedCalls = 0;

constexpr long long kSecondsPerDay = 86400;
// 15:59:59 as seconds of the day.
constexpr long long kDayEndSecond = 15 * 3600 + 59 * 60 + 59;
// D at or below this runs the day change at once.
constexpr long long kAtOnceSeconds = 5;
constexpr float kDayChangeMargin = 5.0f;

NSGameFunction::CCFunctionInterface* makeFunction(int type) {
    switch (type) {
        case 101: return new QX_DailyInterface();
        case 102: return new QX_CommandActivaty();
        case 103: return new QX_IngotsShopInterface();
        case 104: return new QX_PayShopInterface();
        case 105: return new QX_EmailInterface();
        case 106: return new QX_ShowPicInterface();
        case 107: return new QX_RecoveryEnergyInterface();
        case 108: return new QX_ChangeCoinInterface();
        case 109: return new QX_FeedBackInterface();
        case 110: return new QX_GiftsInterface();
        case 111: return new QX_FunctionAprCardInterface();
        case 201: return new QX_ComposeInterface();
        case 202: return new QX_ItemShopInterface();
        case 203: return new QX_ToyShopInterface();
        case 204: return new QX_SpriteRoomInterface();
        case 205: return new QX_BackpackInterface();
        case 206: return new QX_AchievementInterface();
        case 207: return new QX_RefreshShopInterface();
        case 208: return new QX_TaskSystemInterface();
        case 209: return new QX_MysteryShopInterface();
        case 210: return new QX_FunctionRanking();
        case 301: return new QX_CommandHome();
        case 302: return new QX_CommandFormation();
        case 303: return new QX_AbsolvedInterface();
        case 304: return new QX_AdventureEntry();
        case 305: return new QX_FunctionBigWorldInterface();
        case 306: return new QX_CommandFriend();
        case 401: return new QX_ResearchInstituteInterface();
        case 402: return new QX_FunctionBudokanInterface();
        case 403: return new QX_Championship();
        case 404: return new QX_PerfectRaceInterface();
        case 405: return new QX_RuleFightInterface();
        case 406: return new QX_FunctionTrainerRoad();
        case 407: return new QX_FunctionKingInterface();
        case 408: return new QX_FunctionTrainerTroveInterface();
        case 409: return new QX_FunctionNoRuleFight();
        case 504: return new QX_ConfigActivatyInterface();
        case 601: return new QX_FunctionFestival();
        case 602: return new QX_FunctionValentineDay();
        default: return nullptr;
    }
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
    QX_RechargeSystem::destroyInstance();
    QX_SynopsisConfig::destroyInstance();
    QX_SystemDataMgr::destroyInstance();
    QX_FunctionRule::destroyInstance();
    QX_AbsolvedConfigure::destroyInstance();
}

QX_FunctionMgr::~QX_FunctionMgr() {
    if (kite::Director* director = kite::Director::existing()) director->scheduler()->unscheduleAll(this);
    releaseAll();
}

const std::vector<int>& QX_FunctionMgr::creationOrder() {
    static const std::vector<int> order = {303, 304, 301, 306, 302, 102, 203, 208, 201, 105, 206, 101, 403,
                                           204, 401, 404, 305, 107, 108, 504, 103, 104, 202, 209, 210, 402,
                                           205, 106, 207, 405, 407, 406, 408, 409, 111, 109, 110, 601, 602};
    return order;
}

bool QX_FunctionMgr::init() {
    for (int type : creationOrder()) insertFunction(type, makeFunction(type));
    return true;
}

std::vector<kite::RefPtr<NSGameFunction::CCFunctionInterface>> QX_FunctionMgr::snapshot() const {
    std::vector<kite::RefPtr<NSGameFunction::CCFunctionInterface>> all;
    all.reserve(functions().size());
    for (const auto& entry : functions()) all.emplace_back(entry.second);
    return all;
}

bool QX_FunctionMgr::goFunction(int type, kite::Object* sender) {
    // The window shown may replace (and free) the sender's window mid-call.
    kite::RefPtr<kite::Object> holdSender(sender);
    kite::RefPtr<QX_FunctionMgr> self(this);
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
    function->onEntryClicked(sender);
    return true;
}

QX_ResWindow* QX_FunctionMgr::getFunctionMainWndByType(int type) {
    NSGameFunction::CCFunctionInterface* function = nullptr;
    if (!queryFunctionByType(type, &function)) return nullptr;
    return function->createFunctionDialog();
}

bool QX_FunctionMgr::bindEntry2Target(unsigned int type, kite::Node* node) {
    if (node == nullptr || type > 0x7FFFFFFFu) return false;
    NSGameFunction::CCFunctionInterface* function = nullptr;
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
    kite::RefPtr<QX_FunctionMgr> self(this);
    for (const auto& function : snapshot()) function->onLoadingScene();
    initPushMessage();
}

bool QX_FunctionMgr::onRoleLevelUp(int level) {
    kite::RefPtr<QX_FunctionMgr> self(this);
    for (const auto& function : snapshot()) {
        if (function->onRoleLevelUp(level)) return true;
    }
    return false;
}

kite::ObjectArray* QX_FunctionMgr::getFunctionLevelUpTips(int level) {
    kite::RefPtr<QX_FunctionMgr> self(this);
    kite::ObjectArray* tips = kite::ObjectArray::create();
    for (const auto& function : snapshot()) {
        if (QX_FunctionActivatedTip* tip = function->createFunctionTipsByLevel(level)) tips->addObject(tip);
    }
    return tips;
}

void QX_FunctionMgr::onDayPassed() {
    kite::RefPtr<QX_FunctionMgr> self(this);
    ++g_dayPassedCalls;
    for (const auto& function : snapshot()) function->onDayPassed();
}

int QX_FunctionMgr::dayPassedCount() { return g_dayPassedCalls; }

long long QX_FunctionMgr::secondsToDayEnd(unsigned int serverTime) {
    const long long now = serverTime;
    const long long dayEnd = now - now % kSecondsPerDay + kDayEndSecond;
    return dayEnd - now;
}

void QX_FunctionMgr::arrangeDayChange() {
    const unsigned int now = QX_ClientSocket::isAlive() ? QX_ClientSocket::getInstance()->getServerTime() : 0;
    const long long d = secondsToDayEnd(now);
    if (d <= kAtOnceSeconds) {
        dayChangeDelay_ = 0.0f;
        onDayPassed();
        return;
    }
    dayChangeDelay_ = static_cast<float>(d) + kDayChangeMargin;
    kite::Director::getInstance()->scheduler()->scheduleOnce(this, KITE_TICK(QX_FunctionMgr::onDayChangeTick),
                                                             dayChangeDelay_);
}

void QX_FunctionMgr::onDayChangeTick(float) { onDayPassed(); }
