/*
 * Loads the row's layout and, on a press, shows the indicator before it starts the logout through
 * QX_GVMgr.
 */
#include "QX_NodeUnitLogout.h"

#include "QX_GVMgr.h"
#include "QX_Message.h"
#include "kite/ui/ControlButton.h"

const kite::LayoutDeclaration& QX_NodeUnitLogout::declaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_NodeUnitLogout>()
        .member("size", &QX_NodeUnitLogout::size)
        .controlHandler("onUNRegistClick", &QX_NodeUnitLogout::onUNRegistClick)
        .build();
    return decl;
}

bool QX_NodeUnitLogout::init() {
    if (!QX_ResWindow::init()) return false;
    if (kite::Node* root = loadResource(kLayout)) addChild(root);
    return true;
}
void QX_NodeUnitLogout::onUNRegistClick(kite::Object*, unsigned int) {
    // Requested before goLogout, so it does not depend on this row still being on screen
    // afterwards.
    QX_Message::sharedQX_Message()->showMessage("", 5.0f);
    QX_GVMgr::getInstance()->goLogout();
}
