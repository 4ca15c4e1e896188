/*
 * Builds a pet's destiny rows from the five destiny slots of its template and places them in a
 * two-column grid. Whether a row is active is worked out here, when it is built, so a later team
 * change shows only after setData runs again.
 */
#include "QX_NodeDestinyContainer.h"

#include "QX_DestinyData.h"
#include "QX_DestinyMgr.h"
#include "QX_NodeDestiny.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_TeamData.h"

const kite::LayoutDeclaration& QX_NodeDestinyContainer::declaration() {
    typedef QX_NodeDestinyContainer W;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<W>()
                                                    .member("m_pContainer", &W::m_pContainer)
                                                    .member<kite::Node>("m_pNodeSize", &W::m_pNodeSize)
                                                    .build();
    return decl;
}

QX_NodeDestinyContainer* QX_NodeDestinyContainer::create(QX_PetData* pet) {
    if (pet == nullptr) return nullptr;
    QX_NodeDestinyContainer* grid = create();
    if (grid != nullptr) grid->setData(pet);
    return grid;
}

void QX_NodeDestinyContainer::setData(QX_PetData* pet) {
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    // These checks come before the clearing, so a call that cannot succeed leaves the existing
    // rows alone.
    if (m_pContainer == nullptr || pet == nullptr || !mgr->hasPetTemplate(pet->getPetTypeID())) return;
    m_pContainer->removeAllChildren();
    const QX_PetTemplate* tmpl = mgr->getPetTemplateByID(pet->getPetTypeID());
    for (int i = 0; i < 5; ++i) {
        QX_DestinyData* destiny = QX_DestinyMgr::getInstance()->getDestinyDataByID(tmpl->getDestinyByIndex(i));
        // An empty slot leaves its cell free, since the position follows the slot number and not
        // the count of rows.
        if (destiny == nullptr) continue;
        const int need = destiny->getDestinyNeed1();
        // A pet with id 0 never has active rows. The range test stops a need such as 65537 from
        // being narrowed to 1 and matching another team member.
        const bool active = pet->getPetID() != 0 && need >= 0 && need <= 0xFFFF &&
                            QX_TeamData::getInstance()->IsFindInTeam(static_cast<unsigned short>(need));
        if (QX_NodeDestiny* row = QX_NodeDestiny::create(destiny, active)) {
            const kite::Size s = row->contentSize();
            // Cell centres: slot 3 is column 1, row 1, so rows of 200 by 100 put it at x 300, y
            // 150.
            row->setPosition(((i % 2) + 0.5f) * s.width, ((i / 2) + 0.5f) * s.height);
            m_pContainer->addChild(row);
        }
    }
}
