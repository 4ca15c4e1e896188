/*
 * Shows a template's picture, frame and piece mark for a given rank. init loads the layout and
 * draws once, and setData stores new values and draws again through the same onResetWnd.
 */
#include "QX_NodeItemIcon.h"

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "NSGameHelperViews.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "kite/render/Sprite.h"

const kite::LayoutDeclaration& QX_NodeItemIcon::declaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_NodeItemIcon>()
                                                    .member("m_pItemIcon", &QX_NodeItemIcon::m_pItemIcon)
                                                    .member("m_pItemFrame", &QX_NodeItemIcon::m_pItemFrame)
                                                    .member("m_pSpriteDebris", &QX_NodeItemIcon::m_pSpriteDebris)
                                                    .build();
    return decl;
}

// An unknown template is turned away before a layout is loaded. The rank argument is ignored.
QX_NodeItemIcon* QX_NodeItemIcon::create(unsigned short templateId, int) {
    if (QX_ItemMgr::getInstance()->getItemTemplateByID(templateId) == nullptr) return nullptr;
    return kite::createAutoreleased<QX_NodeItemIcon>(templateId);
}

bool QX_NodeItemIcon::init(unsigned short templateId) {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root);
    templateId_ = templateId;
    rank_ = 1;
    onResetWnd();
    return true;
}

// Unlike create, this does not check the template id; an id that is not in the table hides the
// piece mark. The rank is stored as given, so getRank may return a value outside the range drawn.
void QX_NodeItemIcon::setData(unsigned short templateId, int rank) {
    templateId_ = templateId;
    rank_ = rank;
    onResetWnd();
}

void QX_NodeItemIcon::onResetWnd() {
    // Limits the rank to 0 to 65535 before the cast, which would otherwise wrap: -1 would become
    // 65535 and 65537 would become 1.
    const int rank = rank_ < 0 ? 0 : (rank_ > 0xFFFF ? 0xFFFF : rank_);
    NSGameHelper::setItemIconDetailByTid(templateId_, static_cast<unsigned short>(rank), m_pItemIcon, nullptr,
                                         m_pItemFrame, false);
    QX_ItemTemplate* tmpl = QX_ItemMgr::getInstance()->getItemTemplateByID(templateId_);
    NSGameHelper::setShown(m_pSpriteDebris, tmpl != nullptr && tmpl->getIsDebris());
}
