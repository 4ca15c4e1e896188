/*
 * Reuses the formation card with another layout, hiding the level after each base redraw; the
 * redraw is virtual, so this already happens inside the base init.
 */
#include "QX_NodeShowCard.h"

#include "NSGameHelperNodes.h"
#include "kite/render/TtfLabel.h"

QX_NodeShowCard* QX_NodeShowCard::create(QX_PetData* pet) { return kite::createAutoreleased<QX_NodeShowCard>(pet); }

bool QX_NodeShowCard::init(QX_PetData* pet) {
    if (!QX_NodePetTeam::init(pet)) return false;
    if (m_pNodeSize) setContentSize(m_pNodeSize->contentSize());
    onResetWnd();
    return true;
}

void QX_NodeShowCard::onResetWnd() {
    QX_NodePetTeam::onResetWnd();
    NSGameHelper::setShown(m_pTTFLVHead, false);
    NSGameHelper::setShown(m_pTTFLv, false);
}
