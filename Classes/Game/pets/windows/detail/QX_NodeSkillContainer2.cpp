/*
 * Makes a row for one skill and marks it by kind. create() loads the layout through init(), stores
 * the skill, sets the two markers and then lets onRestWnd() write the texts, which can be called
 * again to refresh them.
 */
#include "QX_NodeSkillContainer2.h"

#include "NSGameHelperNodes.h"
#include "QX_SkillData.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"

const kite::LayoutDeclaration& QX_NodeSkillContainer2::declaration() {
    typedef QX_NodeSkillContainer2 W;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<W>()
                                                    .member("m_pTTFSkillDes1", &W::m_pTTFSkillDes1)
                                                    .member("m_pTTFSkillName1", &W::m_pTTFSkillName1)
                                                    .member("m_pSpriteSkillNormal", &W::m_pSpriteSkillNormal)
                                                    .member("m_pSpriteSkillBig", &W::m_pSpriteSkillBig)
                                                    .member<kite::Node>("m_pNodeSize", &W::m_pNodeSize)
                                                    .build();
    return decl;
}

QX_NodeSkillContainer2* QX_NodeSkillContainer2::create(QX_SkillData* skill, int kind) {
    // Tested before anything is built, so callers must expect null for a missing skill as well as
    // for an unreadable layout.
    if (skill == nullptr) return nullptr;
    QX_NodeSkillContainer2* row = kite::createAutoreleased<QX_NodeSkillContainer2>();
    if (row == nullptr) return nullptr;
    row->skill_ = skill;
    // A kind other than 1 or 2 hides both markers.
    NSGameHelper::setShown(row->m_pSpriteSkillNormal, kind == 1);
    NSGameHelper::setShown(row->m_pSpriteSkillBig, kind == 2);
    row->onRestWnd();
    return row;
}

// Reads the stored skill and leaves the markers alone, since the kind is not kept.
void QX_NodeSkillContainer2::onRestWnd() {
    if (!skill_) return;
    NSGameHelper::setText(m_pTTFSkillName1, skill_->getSkillName());
    NSGameHelper::setText(m_pTTFSkillDes1, skill_->getSkillDescription());
}
