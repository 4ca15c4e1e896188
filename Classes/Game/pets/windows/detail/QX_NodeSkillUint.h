// An evolution skill row ("res/skill_unit_1.ccbi"): the skill's name and
// description and the activation caption of its slot; the description is
// brown when active and grey-blue when not. A row without a skill only
// measures the row (its labels stay as laid out).
#pragma once

#include "QX_NodeSizedRow.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_SkillData;
namespace kite {
class TtfLabel;
}

class QX_NodeSkillUint : public QX_NodeSizedRow, public kite::DeclaredLayout<QX_NodeSkillUint> {
public:
    static constexpr const char* kLayoutFile = "res/skill_unit_1.ccbi";
    static constexpr int kSlots = 8;

    static QX_NodeSkillUint* create(QX_SkillData* skill, int slot, bool active);
    bool init() override { return initRow(kLayoutFile); }
    static const kite::LayoutDeclaration& declaration();
    void onRestWnd();

    // The quality from which a skill slot is active (slots 0 and 1: 0).
    static int threshold(int slot);
    // The activation caption of a slot; empty outside 0..7.
    static const char* caption(int slot);
    // The rich-text activation part of a slot; empty outside 0..7.
    static const char* richCaption(int slot);

    kite::TtfLabel* getName() const { return m_pTTFSkillName; }
    kite::TtfLabel* getLimit() const { return m_pTTFLimit; }
    kite::TtfLabel* getDescription() const { return m_pTTFSkillDes; }

protected:
    QX_NodeSkillUint() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    kite::RefPtr<QX_SkillData> skill_;
    int slot_ = 0;
    bool active_ = false;
    kite::TtfLabel* m_pTTFSkillName = nullptr;
    kite::TtfLabel* m_pTTFLimit = nullptr;
    kite::TtfLabel* m_pTTFSkillDes = nullptr;
};
