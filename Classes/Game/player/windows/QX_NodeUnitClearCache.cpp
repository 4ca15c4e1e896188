/*
 * Loads the row's layout and, on a press, clears the chat cache and then shows the message.
 */
#include "QX_NodeUnitClearCache.h"

#include "QX_ChatDataMgr.h"
#include "QX_Message.h"
#include "kite/ui/ControlButton.h"

const kite::LayoutDeclaration& QX_NodeUnitClearCache::declaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_NodeUnitClearCache>()
        .member("size", &QX_NodeUnitClearCache::size)
        .controlHandler("onClearClick", &QX_NodeUnitClearCache::onClearClick)
        .build();
    return decl;
}

bool QX_NodeUnitClearCache::init() {
    if (!QX_ResWindow::init()) return false;
    // A layout that does not load still gives a row, but an empty one whose size stays null.
    if (kite::Node* root = loadResource(kLayout)) addChild(root);
    return true;
}
void QX_NodeUnitClearCache::onClearClick(kite::Object*, unsigned int) {
    QX_ChatDataMgr::getInstance()->clearChatCache();
    // Shown right after the call, with no result read from it.
    QX_Message::sharedQX_Message()->showMessage("清除成功");
}
