/*
 * Builds the section's content from the first two skill slots of the pet's template, one above the
 * other. Without a pet or template it adds nothing, and QX_NodeDeploy then finds no content to
 * show.
 */
#include "QX_NodeEnterSkills.h"

#include "QX_NodeSkillContainer2.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_SkillMgr.h"

void QX_NodeEnterSkills::buildContent() {
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    if (!pet_ || !mgr->hasPetTemplate(pet_->getPetTypeID())) return;
    const QX_PetTemplate* tmpl = mgr->getPetTemplateByID(pet_->getPetTypeID());
    QX_SkillMgr* skills = QX_SkillMgr::getInstance();
    QX_NodeSkillContainer2* a = QX_NodeSkillContainer2::create(skills->getSkillDataByID(tmpl->getSkillIDByIndex(0)), 1);
    QX_NodeSkillContainer2* b = QX_NodeSkillContainer2::create(skills->getSkillDataByID(tmpl->getSkillIDByIndex(1)), 2);
    QX_NodeSkillContainer2* any = a != nullptr ? a : b;
    const int rows = (a != nullptr ? 1 : 0) + (b != nullptr ? 1 : 0);
    kite::Node* content = kite::Node::create();
    const kite::Size row = any != nullptr ? any->contentSize() : kite::Size();
    // The height follows the rows that exist. With neither skill an empty node is still installed,
    // so the section counts as built.
    content->setContentSize(kite::Size(row.width, rows * row.height));
    if (a != nullptr && b != nullptr) {
        b->setPosition(row.width / 2 + 5, row.height / 2);
        // Slot 0 goes on top: rows 100 high give a content of 200, with b at y 50 and a at y 150.
        a->setPosition(row.width / 2 + 5, 1.5f * row.height);
    } else if (any != nullptr) {
        any->setPosition(row.width / 2 + 5, row.height / 2);  // one row alone
    }
    if (a != nullptr) content->addChild(a);
    if (b != nullptr) content->addChild(b);
    setContent(content);
}
