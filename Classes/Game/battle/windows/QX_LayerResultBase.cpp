#include "QX_LayerResultBase.h"

#include "QX_Log.h"
#include "QX_ResultSupport.h"
#include "QX_SceneGame.h"

void QX_LayerResultBase::setBattle(QX_SceneGame* battle) { battle_ = battle; }

QX_SceneGame* QX_LayerResultBase::getBattle() const { return battle_.get(); }

bool QX_LayerResultBase::leave(int homeLayer) {
    if (left_) return false;
    left_ = true;
    kite::RefPtr<QX_LayerResultBase> hold(this);  // the pop frees the battle layer that holds this window
    if (homeLayer != 0) QX_ResultSupport::setHomeLayer(homeLayer);
    if (QX_SceneGame* battle = battle_.get()) QX_SceneGame::leaveBattle(battle);
    else QX_LOG("%s", kBattleGone);
    return true;
}
