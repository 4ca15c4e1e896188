/*
 * Sets up the gift-code box and passes its text to the role detail panel, which does the sending.
 */
#include "QX_NodeUnitCode.h"

#include "QX_LayerRoleDetail.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/EditBox.h"

const kite::LayoutDeclaration& QX_NodeUnitCode::declaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_NodeUnitCode>()
        .member("size", &QX_NodeUnitCode::size)
        .member("m_pEditBox", &QX_NodeUnitCode::m_pEditBox)
        .controlHandler("onCodeRewardClick", &QX_NodeUnitCode::onCodeRewardClick)
        .build();
    return decl;
}

bool QX_NodeUnitCode::init() {
    if (!QX_ResWindow::init()) return false;
    if (kite::Node* root = loadResource(kLayout)) addChild(root);
    if (m_pEditBox != nullptr) m_pEditBox->setPlaceHolder("输礼包码领取");
    return true;
}

void QX_NodeUnitCode::onCodeRewardClick(kite::Object*, unsigned int) {
    // Looked up at each press, so a row outside such a panel does nothing.
    QX_LayerRoleDetail* panel = QX_LayerRoleDetail::nearest(this);
    if (panel == nullptr) return;
    // The text goes on as typed, and without an edit box an empty code is sent.
    panel->sendgift_request(m_pEditBox != nullptr ? m_pEditBox->text() : "");
}
