/*
 * Finds the role detail panel above the row on a press and has it push a new invite window.
 */
#include "QX_NodeUnitInvite.h"

#include "QX_LayerInviteHelp.h"
#include "QX_LayerRoleDetail.h"
#include "kite/ui/ControlButton.h"

const kite::LayoutDeclaration& QX_NodeUnitInvite::declaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_NodeUnitInvite>()
        .member("size", &QX_NodeUnitInvite::size)
        .controlHandler("onRewardDetailClick", &QX_NodeUnitInvite::onRewardDetailClick)
        .build();
    return decl;
}

bool QX_NodeUnitInvite::init() {
    if (!QX_ResWindow::init()) return false;
    if (kite::Node* root = loadResource(kLayout)) addChild(root);
    return true;
}
void QX_NodeUnitInvite::onRewardDetailClick(kite::Object*, unsigned int) {
    QX_LayerRoleDetail* panel = QX_LayerRoleDetail::nearest(this);
    if (panel == nullptr) return;
    // The push may take the panel, and this row with it, off the screen; the reference keeps the
    // panel alive until the handler ends.
    kite::RefPtr<QX_LayerRoleDetail> holdPanel(panel);
    QX_LayerInviteHelp* invite = QX_LayerInviteHelp::create();
    panel->pushWindow(invite, true);
    // Set after the push, so this order is the one that stands.
    invite->setZOrder(4);
}
