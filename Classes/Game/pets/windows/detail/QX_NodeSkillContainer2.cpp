#include "QX_NodeSkillContainer2.h"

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
                                                    .member("m_pNodeSize", &W::m_pNodeSize)
                                                    .build();
    return decl;
}

QX_NodeSkillContainer2* QX_NodeSkillContainer2::create(QX_SkillData* skill, int kind) {
    if (skill == nullptr) return nullptr;
    QX_NodeSkillContainer2* row = kite::createAutoreleased<QX_NodeSkillContainer2>();
    if (row == nullptr) return nullptr;
    row->skill_ = skill;
    if (row->m_pSpriteSkillNormal != nullptr) row->m_pSpriteSkillNormal->setVisible(kind == 1);
    if (row->m_pSpriteSkillBig != nullptr) row->m_pSpriteSkillBig->setVisible(kind == 2);
    row->onRestWnd();
    return row;
}

bool QX_NodeSkillContainer2::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root);
    if (m_pNodeSize != nullptr) setContentSize(m_pNodeSize->contentSize());
    return true;
}

void QX_NodeSkillContainer2::onRestWnd() {
    if (!skill_) return;
    if (m_pTTFSkillName1 != nullptr) m_pTTFSkillName1->setString(skill_->getSkillName());
    if (m_pTTFSkillDes1 != nullptr) m_pTTFSkillDes1->setString(skill_->getSkillDescription());
}
