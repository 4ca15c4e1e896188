/*
 * Fills the inherited reward cell from a pet template, and turns an icon click into the pet's
 * detail view.
 */
#include "QX_NodeRewardPet.h"

#include <cstdio>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "NSGameHelperViews.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"

void QX_NodeRewardPet::onResetWnd() {
    NSGameHelper::setShown(m_pSpriteDebris, false);
    if (!NSGameHelper::setMonsterIconDetailByTid(templateId_, 0, m_pItemIcon, m_pItemName, m_pItemFrame, circle_)) return;
    appendCount();
}

void QX_NodeRewardPet::onIconClicked(kite::Object*) {
    // Clicks are dropped while the menu node is hidden; without such a node they pass.
    if (m_pNodeMenu && !m_pNodeMenu->isVisible()) return;
    showPetDetail();
}
