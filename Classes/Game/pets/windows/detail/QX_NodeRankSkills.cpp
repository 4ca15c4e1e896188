/*
 * Builds one row per skill the pet's template has, then hands the finished node to setContent().
 * Without a pet or a known template no content is set.
 */
#include "QX_NodeRankSkills.h"

#include "QX_NodeSkillUint.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_SkillMgr.h"

void QX_NodeRankSkills::buildContent() {
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    if (!pet_ || !mgr->hasPetTemplate(pet_->getPetTypeID())) return;
    const QX_PetTemplate* tmpl = mgr->getPetTemplateByID(pet_->getPetTypeID());
    QX_SkillMgr* skills = QX_SkillMgr::getInstance();
    int n = 0;
    // Counted ahead because y runs upwards: the first row's height depends on how many follow.
    for (int i = 2; i <= 6; ++i)
        if (skills->getSkillDataByID(tmpl->getSkillIDByIndex(i)) != nullptr) ++n;
    kite::Size row;
    {
        // A row without a skill serves just to measure the layout.
        kite::RefPtr<QX_NodeSkillUint> probe(QX_NodeSkillUint::create(nullptr, 0, false));
        if (probe) row = probe->contentSize();
    }
    kite::Node* content = kite::Node::create();
    content->setContentSize(kite::Size(row.width, n * row.height));
    int k = 0;
    for (int i = 2; i <= 6; ++i) {
        QX_SkillData* skill = skills->getSkillDataByID(tmpl->getSkillIDByIndex(i));
        if (skill == nullptr) continue;
        const bool active = pet_->getPetQuallity() >= QX_NodeSkillUint::threshold(i);
        if (QX_NodeSkillUint* r = QX_NodeSkillUint::create(skill, i, active)) {
            // With three skills the rows stand at 2.5, 1.5 and 0.5 row heights.
            r->setPosition(row.width / 2 + 5, (n - k - 0.5f) * row.height);
            content->addChild(r);
        }
        ++k;
    }
    setContent(content);
}
