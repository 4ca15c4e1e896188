// Smoke rows of the entrances that live with their features (PvE, PvP, shops,
// pets and events) and the least windows of those features, each as the
// feature registry builds it.
#include "GiftReplies.h"
#include "QX_AbsolvedEntranceWnd.h"
#include "QX_AchievementEntry.h"
#include "QX_ActivatyMainLayer.h"
#include "QX_AdventureEntranceWnd.h"
#include "QX_ChampionshipEntryDialog.h"
#include "QX_ClientSocket.h"
#include "QX_DailyEntry.h"
#include "QX_FunctionRankingEntry.h"
#include "QX_IngotsShopEntry.h"
#include "QX_ItemShopEntry.h"
#include "QX_LayerInviteHelp.h"
#include "QX_LayerPublisherPage.h"
#include "QX_LayerRegistration.h"
#include "QX_LayerWarningHeader.h"
#include "QX_MoneyEevntMgr.h"
#include "QX_NodeCallShopEntry.h"
#include "QX_NodeRecoveryEnergyEntry.h"
#include "QX_NodeShowPicEntry.h"
#include "QX_NodeSpriteRoomEntry.h"
#include "QX_NodeTaskEntry.h"
#include "QX_PayShopEntry.h"
#include "QX_ValentineDayNodeEntry.h"
#include "RewardTables.h"
#include "SmokeTable.h"
#include "TaskRows.h"

// The sign-in data goes in before the entry is built. Its second argument is the state: 0 here for
// a day still open, as in the sign-in window's "open" row further down.
QX_SMOKE_WINDOW(QX_DailyEntry, "", [](smoke::Context& c) {
    qxtest::signInData(3, 0, {1, 2}, 7);
    return smoke::functionEntry(c, 101);
});
// These rows give functionEntry nothing but a number, so the class named in the row and that
// number have to be changed together.
QX_SMOKE_WINDOW(QX_IngotsShopEntry, "", [](smoke::Context& c) { return smoke::functionEntry(c, 103); });
QX_SMOKE_WINDOW(QX_PayShopEntry, "", [](smoke::Context& c) { return smoke::functionEntry(c, 104); });
QX_SMOKE_WINDOW(QX_NodeShowPicEntry, "", [](smoke::Context& c) { return smoke::functionEntry(c, 106); });
QX_SMOKE_WINDOW(QX_NodeRecoveryEnergyEntry, "", [](smoke::Context& c) { return smoke::functionEntry(c, 107); });
// The meal entry while a window is open and unclaimed (it glows), and once all three are claimed (its tick ends).
QX_SMOKE_WINDOW(QX_NodeRecoveryEnergyEntry, "glowing", [](smoke::Context& c) {
    // The server's clock is read once, so the three meal windows are laid out from the same
    // instant.
    const int now = static_cast<int>(QX_ClientSocket::getInstance()->getServerTime());
    for (int i = 0; i < 3; ++i) {
        QX_MoneyEventEnergy* w = QX_MoneyEevntMgr::getInstance()->getEventEnergyByIndex(i);
        // With i = 0 the window runs from now - 60 to now + 3540 and holds the present moment.
        // With i = 1 it starts at now + 3600 and with i = 2 at now + 7200, so those two are still
        // to come.
        w->setStartTime(i == 0 ? now - 60 : now + 3600 * i);
        // The end is computed from the start stored just above, so the two calls can't be swapped.
        w->setEnTime(w->getStartTime() + 3600);
        // 1 stands for unclaimed; the "all claimed" row uses 2.
        w->setIsGet(1);
    }
    return smoke::functionEntry(c, 107);
});
QX_SMOKE_WINDOW(QX_NodeRecoveryEnergyEntry, "all claimed", [](smoke::Context& c) {
    // Only the claim flag is set here. The start and end times stay as they were found, so this
    // row must not depend on them.
    for (int i = 0; i < 3; ++i) QX_MoneyEevntMgr::getInstance()->getEventEnergyByIndex(i)->setIsGet(2);
    return smoke::functionEntry(c, 107);
});
QX_SMOKE_WINDOW(QX_ItemShopEntry, "", [](smoke::Context& c) { return smoke::functionEntry(c, 202); });
QX_SMOKE_WINDOW(QX_NodeCallShopEntry, "", [](smoke::Context& c) { return smoke::functionEntry(c, 203); });
QX_SMOKE_WINDOW(QX_NodeSpriteRoomEntry, "", [](smoke::Context& c) { return smoke::functionEntry(c, 204); });
// The task entries over lists with completed tasks, so that their badges show.
QX_SMOKE_WINDOW(QX_AchievementEntry, "", [](smoke::Context& c) {
    // Achievements are the third list. The first two are seeded empty, so among the seeded tasks
    // only 301 can light this badge.
    smoke::seededTasks(c, {}, {}, {{301, 3}});
    return smoke::functionEntry(c, 206);
});
QX_SMOKE_WINDOW(QX_NodeTaskEntry, "", [](smoke::Context& c) {
    // The counterpart of the achievement row: the first two lists get one completed task each and
    // the third stays empty.
    smoke::seededTasks(c, {{101, 3}}, {{201, 3}}, {});
    return smoke::functionEntry(c, 208);
});
QX_SMOKE_WINDOW(QX_FunctionRankingEntry, "", [](smoke::Context& c) { return smoke::functionEntry(c, 210); });
QX_SMOKE_WINDOW(QX_AbsolvedEntranceWnd, "", [](smoke::Context& c) { return smoke::functionEntry(c, 303); });
QX_SMOKE_WINDOW(QX_AdventureEntranceWnd, "", [](smoke::Context& c) { return smoke::functionEntry(c, 304); });
QX_SMOKE_WINDOW(QX_ChampionshipEntryDialog, "", [](smoke::Context& c) { return smoke::functionEntry(c, 403); });
QX_SMOKE_WINDOW(QX_ValentineDayNodeEntry, "", [](smoke::Context& c) { return smoke::functionEntry(c, 602); });

QX_SMOKE_WINDOW(QX_ActivatyMainLayer, "", [](smoke::Context&) -> kite::Node* { return QX_ActivatyMainLayer::create(); });
// The sign-in window in its three states (0 open, 1 taken, 2 no sign-in entry) with seven reward days.
QX_SMOKE_WINDOW(QX_LayerRegistration, "open", [](smoke::Context&) -> kite::Node* {
    // The reward tables and the sign-in data are both in place before create, so the window can be
    // filled while it is being built.
    qxtest::RewardTables::standard();
    qxtest::signInData(3, 0, {1, 2}, 7);
    return QX_LayerRegistration::create();
});
QX_SMOKE_WINDOW(QX_LayerRegistration, "taken", [](smoke::Context&) -> kite::Node* {
    qxtest::RewardTables::standard();
    // Two things change against the "open" row: the state becomes 1, and day 3 joins the list of
    // days, {1, 2} becoming {1, 2, 3}. The reward button is listed as hidden because this state
    // doesn't offer it for pressing.
    qxtest::signInData(3, 1, {1, 2, 3}, 7);
    return QX_LayerRegistration::create();
}).hidden({"onRequestReward"});
QX_SMOKE_WINDOW(QX_LayerRegistration, "no entry", [](smoke::Context&) -> kite::Node* {
    qxtest::RewardTables::standard();
    qxtest::signInData(3, 0, {}, 7);
    // State 2 is not passed in: the second argument above is still 0, and the missing entry comes
    // from emptying the reward list. This has to follow signInData, which is given seven reward
    // days and would otherwise fill the list again.
    QX_ItemMgr::getInstance()->getDailyRewardArray()->removeAllObjects();
    return QX_LayerRegistration::create();
}).hidden({"onRequestReward"});
QX_SMOKE_WINDOW(QX_LayerInviteHelp, "", [](smoke::Context&) -> kite::Node* { return QX_LayerInviteHelp::create(); });
QX_SMOKE_WINDOW(QX_LayerWarningHeader, "", [](smoke::Context&) -> kite::Node* { return QX_LayerWarningHeader::create(); });
QX_SMOKE_WINDOW(QX_LayerPublisherPage, "first page", [](smoke::Context&) -> kite::Node* {
    return QX_LayerPublisherPage::create(1);
});
