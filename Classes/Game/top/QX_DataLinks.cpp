#include "QX_GameComposition.h"

#include "NSGameHelperViews.h"
#include "QX_ChapterInterfaces.h"
#include "QX_DataPVPMgr.h"
#include "QX_FriendMgr.h"
#include "QX_GameLogin.h"
#include "QX_LayerRechargeItemList.h"
#include "QX_MailData.h"
#include "QX_NodeUnitRegist.h"
#include "QX_PayShopInterface.h"
#include "QX_RoleFeatureLinks.h"
#include "QX_SceneGame.h"
#include "QX_SceneRegist.h"
#include "QX_SceneRoleCreate.h"
#include "QX_SceneTeamCompare.h"
#include "QX_SceneTeamCompare_Old.h"
#include "QX_TaskReward.h"

// The player record opens the recharge feature by its function type.
static_assert(QX_RoleFeatureLinks::kRechargeFunctionType == QX_PayShopInterface::kFunctionType,
              "the record's recharge type is the pay shop's");

void QX_GameComposition::installDataLinks() {
    // What data readers and managers ask of the windows.
    QX_SceneGame::installFightHooks();
    QX_SceneTeamCompare::installTeamHooks();
    QX_SceneTeamCompare_Old::installTeamHooks();
    QX_ChapterInterfaces::installConfigurationHooks();
    QX_LayerRechargeItemList::installRefillHooks();
    // The friendly fight's battle scene.
    QX_FriendMgr::friendFightScene.install(
        [](recvfight* record, int coins, int reputation) { return QX_SceneGame::scene(record, coins, reputation); });
    // The task table's reward icons and names, drawn by the views by template.
    QX_TaskReward::iconView.install([](unsigned short tid, bool pet, kite::Sprite* icon, kite::TextLabel* name) {
        return pet ? NSGameHelper::setMonsterIconDetailByTid(tid, 0, icon, name, nullptr, false)
                   : NSGameHelper::setItemIconDetailByTid(tid, 0, icon, name, nullptr, false);
    });
    // The arena's duel reply asks the battle windows for its scene.
    QX_DataPVPMgr::arenaBattleScene.install([](recvfight* record, p_result_ranking* result, const char* background) {
        return QX_SceneGame::scene(record, result, background);
    });
    // The mail manager's stored replays ask the battle windows for their scene.
    QX_MailData::replayScene.install([](recvfight* record, const char* first, const char* second,
                                        unsigned long long uid, unsigned char table, unsigned char kind) {
        return QX_SceneGame::scene(record, first, second, uid, table, kind);
    });
    // What windows ask of the login road.
    QX_SceneGame::openRoleCreation.install([] { QX_GameLogin::replaceRootWith(QX_SceneRoleCreate::scene()); });
    QX_NodeUnitRegist::registrationPage.install(
        []() -> kite::Node* { return QX_SceneRegist::create(QX_SceneRegist::kBindTag); });
}
