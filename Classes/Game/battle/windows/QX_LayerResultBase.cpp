/*
 * Shared base of the result windows: it loads the window's layout and turns each button into one
 * way out of the battle. The click handlers all go through leave, which differs only in the home
 * layer it is given.
 */
#include "QX_LayerResultBase.h"

#include "QX_Log.h"
#include "QX_ResultSupport.h"
#include "QX_SceneGame.h"

void QX_LayerResultBase::setBattle(QX_SceneGame* battle) { battle_ = battle; }

QX_SceneGame* QX_LayerResultBase::getBattle() const { return battle_.get(); }

bool QX_LayerResultBase::leave(int homeLayer) {
    if (left_) return false;
    // Set before anything else, so a second click returns false and cannot leave the battle twice.
    // A home layer of 0 keeps the current choice.
    left_ = true;
    if (homeLayer != 0) QX_ResultSupport::setHomeLayer(homeLayer);
    if (QX_SceneGame* battle = battle_.get()) QX_SceneGame::leaveBattle(battle);
    else QX_LOG("%s", kBattleGone);
    return true;
}

bool QX_LayerResultBase::initLayout(const char* layout, bool blocked) {
    if (!QX_ResWindow::init()) return false;
    if (blocked) return QX_ResultSupport::addBlockedLayout(this, layout);
    kite::Node* root = loadResource(layout);
    if (root == nullptr) return false;
    addChild(root);
    return true;
}

void QX_LayerResultBase::onBackClick(kite::Object*) { leave(0); }
void QX_LayerResultBase::onClick1(kite::Object*) { leave(kBackpackLayer); }
void QX_LayerResultBase::onClick2(kite::Object*) { leave(kBackpackLayer); }
void QX_LayerResultBase::onClick3(kite::Object*) { leave(kSpriteRoomLayer); }
void QX_LayerResultBase::onClick4(kite::Object*) { leave(kSpriteRoomLayer); }
