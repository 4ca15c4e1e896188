// A skill row ("res/skill_unit_0.ccbi") with the normal (kind 1) or the big
// (kind 2) marker, the skill's name and description. Null without a skill.
#pragma once

#include "QX_NodeSizedRow.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_SkillData;
namespace kite {
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_NodeSkillContainer2 : public QX_NodeSizedRow, public kite::DeclaredLayout<QX_NodeSkillContainer2> {
public:
    static constexpr const char* kLayoutFile = "res/skill_unit_0.ccbi";

    static QX_NodeSkillContainer2* create(QX_SkillData* skill, int kind);
    bool init() override { return initRow(kLayoutFile); }
    static const kite::LayoutDeclaration& declaration();
    void onRestWnd();

    kite::TtfLabel* getName() const { return m_pTTFSkillName1; }
    kite::Sprite* getNormalMark() const { return m_pSpriteSkillNormal; }
    kite::Sprite* getBigMark() const { return m_pSpriteSkillBig; }

protected:
    QX_NodeSkillContainer2() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    kite::RefPtr<QX_SkillData> skill_;
    kite::TtfLabel* m_pTTFSkillDes1 = nullptr;
    kite::TtfLabel* m_pTTFSkillName1 = nullptr;
    kite::Sprite* m_pSpriteSkillNormal = nullptr;
    kite::Sprite* m_pSpriteSkillBig = nullptr;
};
