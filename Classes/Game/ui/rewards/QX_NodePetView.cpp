/*
 * Draws a pet summary in the item cell's layout, with level and rank written into the name. Both
 * must be stored before any redraw, because the inherited init itself calls the overridden
 * onResetWnd.
 */
#include "QX_NodePetView.h"

#include <cstdio>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "NSGameHelperViews.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"

QX_NodePetView* QX_NodePetView::create(unsigned short templateId, unsigned short level, unsigned short rank) {
    return kite::createAutoreleased<QX_NodePetView>(templateId, level, rank);
}

bool QX_NodePetView::init(unsigned short templateId, unsigned short level, unsigned short rank) {
    level_ = level;
    rank_ = rank;
    // The types of 0u and true select the inherited overload; two unsigned shorts here would make
    // this method call itself.
    return init(templateId, 0u, true);
}

void QX_NodePetView::setData(unsigned short templateId, unsigned short level, unsigned short rank) {
    templateId_ = templateId;
    level_ = level;
    rank_ = rank;
    onResetWnd();
}

void QX_NodePetView::onResetWnd() {
    NSGameHelper::setShown(m_pSpriteDebris, false);
    if (!NSGameHelper::setMonsterIconDetailByTid(templateId_, rank_, m_pItemIcon, m_pItemName, m_pItemFrame, true)) return;
    QX_PetTemplate* tmpl = QX_PetMgr::getInstance()->getPetTemplateByID(templateId_);
    const char* name = tmpl ? tmpl->getPetNameByShape(NSGameHelper::getShapeTypeByRank(rank_)) : nullptr;
    char buf[256];
    // Level 30 and rank 12 give "Lv.30 A+12" for a form named "A". The icon helper also receives
    // this label, so the text is written after it.
    std::snprintf(buf, sizeof buf, "Lv.%d %s+%d", static_cast<int>(level_), name ? name : "", static_cast<int>(rank_));
    NSGameHelper::setText(m_pItemName, buf);
}

void QX_NodePetView::onIconClicked(kite::Object*) {
    if (m_pNodeMenu && !m_pNodeMenu->isVisible()) return;
    showPetDetail();
}
