/*
 * Draws one name on a small board and marks the player's own. The name is stored before drawing,
 * so a later reset can repeat the drawing without new data.
 */
#include "QX_NodeLuckyPlayer.h"

#include "NSGameHelperNodes.h"
#include "QX_Log.h"
#include "QX_RoleData.h"
#include "kite/render/TtfLabel.h"

const kite::LayoutDeclaration& QX_NodeLuckyPlayer::declaration() {
    typedef QX_NodeLuckyPlayer C;
    static const kite::LayoutDeclaration decl =
        kite::LayoutDeclaration::Builder<C>().member("name", &C::name).member("harminfo", &C::harminfo).build();
    return decl;
}

bool QX_NodeLuckyPlayer::init() {
    if (!QX_ResWindow::init()) return false;
    if (kite::Node* root = loadResource(kLayoutFile)) addChild(root);
    return true;
}

void QX_NodeLuckyPlayer::setLuckyPlayerData(const char* text) {
    if (text == nullptr) {
        QX_LOG("Name is a null point");
        return;
    }
    name_ = text;
    onResetWnd();
}

void QX_NodeLuckyPlayer::onResetWnd() {
    NSGameHelper::setText(name, name_);
    NSGameHelper::setShown(harminfo, false);
    // The empty test keeps a board without a name from matching a role name that is itself still
    // empty.
    if (name != nullptr && !name_.empty() && name_ == QX_RoleData::getInstance()->getName())
        name->setColor(kite::Color3B(255, 0, 0));
}
