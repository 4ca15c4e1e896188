#include "QX_NodeShowCard.h"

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
    if (m_pTTFLVHead) m_pTTFLVHead->setVisible(false);
    if (m_pTTFLv) m_pTTFLv->setVisible(false);
}
