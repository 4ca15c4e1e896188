#include "QX_GameComposition.h"

#include "QX_ChapterInterfaces.h"
#include "QX_DataPVPMgr.h"
#include "QX_GameLogin.h"
#include "QX_LayerRechargeItemList.h"
#include "QX_NodeUnitRegist.h"
#include "QX_PayShopInterface.h"
#include "QX_RoleFeatureLinks.h"
#include "QX_SceneGame.h"
#include "QX_SceneRegist.h"
#include "QX_SceneRoleCreate.h"
#include "QX_SceneTeamCompare.h"
#include "QX_SceneTeamCompare_Old.h"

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
    // The arena's duel reply asks the battle windows for its scene.
    QX_DataPVPMgr::arenaBattleScene.install([](recvfight* record, p_result_ranking* result, const char* background) {
        return QX_SceneGame::scene(record, result, background);
    });
    // What windows ask of the login road.
    QX_SceneGame::openRoleCreation.install([] { QX_GameLogin::replaceRootWith(QX_SceneRoleCreate::scene()); });
    QX_NodeUnitRegist::registrationPage.install(
        []() -> kite::Node* { return QX_SceneRegist::create(QX_SceneRegist::kBindTag); });
}
