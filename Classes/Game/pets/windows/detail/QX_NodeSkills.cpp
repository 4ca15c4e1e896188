/*
 * Builds a grid of the destinies named by the pet's template and marks those whose first need is
 * found in the team.
 */
#include "QX_NodeSkills.h"

#include "QX_DestinyData.h"
#include "QX_DestinyMgr.h"
#include "QX_NodeDestiny.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_TeamData.h"

void QX_NodeSkills::buildContent() {
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    if (!pet_ || !mgr->hasPetTemplate(pet_->getPetTypeID())) return;
    const QX_PetTemplate* tmpl = mgr->getPetTemplateByID(pet_->getPetTypeID());
    kite::Node* content = kite::Node::create();
    int n = 0;
    kite::Size row;
    for (int i = 0; i < 5; ++i) {
        QX_DestinyData* destiny = QX_DestinyMgr::getInstance()->getDestinyDataByID(tmpl->getDestinyByIndex(i));
        if (destiny == nullptr) continue;
        const int need = destiny->getDestinyNeed1();
        // A pet with id 0 never shows an active destiny. The range test comes before the cast,
        // which would otherwise turn 65541 into 5 and find the wrong pet.
        const bool active = pet_->getPetID() != 0 && need >= 0 && need <= 0xFFFF &&
                            QX_TeamData::getInstance()->IsFindInTeam(static_cast<unsigned short>(need));
        QX_NodeDestiny* r = QX_NodeDestiny::create(destiny, active);
        if (r == nullptr) continue;
        row = r->contentSize();
        // Slot 3 falls in column 1, row 1, so its place is 1.5 widths and 1.5 heights.
        r->setPosition(((i % 2) + 0.5f) * row.width, ((i / 2) + 0.5f) * row.height);
        content->addChild(r);
        ++n;
    }
    content->setContentSize(kite::Size((n < 2 ? n : 2) * row.width, ((n + 1) / 2) * row.height));
    setContent(content);
}
