/*
 * Shows a skill with its slot's activation caption and holds the per-slot tables of captions and
 * quality limits. The static lookups need no row, so other nodes use threshold() to decide whether
 * a slot is active. create() takes that decision as a flag, stores it with the skill and slot, and
 * onRestWnd() turns the three into texts and a colour.
 */
#include "QX_NodeSkillUint.h"

#include "NSGameHelperNodes.h"
#include "QX_SkillData.h"
#include "kite/render/TtfLabel.h"

namespace {

// This table and the two after it share the slot as index, so a changed limit needs its captions
// changed in both text tables.
const char* const kCaptions[QX_NodeSkillUint::kSlots] = {
    "", "", "[进化+2激活]", "[进化+5激活]", "[完成\"一转\"激活]", "[\"一转\"+5激活]", "[完成\"二转\"激活]", ""};
const char* const kRichCaptions[QX_NodeSkillUint::kSlots] = {"",
                                                             "",
                                                             "[color=ffff00][进化+2激活][/color]",
                                                             "[color=ffff00][进化+5激活][/color]",
                                                             "[color=ffff00][完成\"一转\"激活][/color]",
                                                             "[color=ffff00][\"一转\"+5激活][/color]",
                                                             "[color=ffff00][完成\"二转\"激活][/color]",
                                                             ""};
// Compared as quality >= limit: slot 3 is inactive at quality 4 and active at 5.
const int kThresholds[QX_NodeSkillUint::kSlots] = {0, 0, 2, 5, 10, 15, 20, 0};

}  // namespace

const kite::LayoutDeclaration& QX_NodeSkillUint::declaration() {
    typedef QX_NodeSkillUint W;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<W>()
                                                    .member("m_pTTFSkillName", &W::m_pTTFSkillName)
                                                    .member("m_pTTFLimit", &W::m_pTTFLimit)
                                                    .member("m_pTTFSkillDes", &W::m_pTTFSkillDes)
                                                    .member<kite::Node>("m_pNodeSize", &W::m_pNodeSize)
                                                    .build();
    return decl;
}

// A slot outside the table gives 0, a limit that any quality from 0 up meets.
int QX_NodeSkillUint::threshold(int slot) { return slot >= 0 && slot < kSlots ? kThresholds[slot] : 0; }
const char* QX_NodeSkillUint::caption(int slot) { return slot >= 0 && slot < kSlots ? kCaptions[slot] : ""; }
const char* QX_NodeSkillUint::richCaption(int slot) { return slot >= 0 && slot < kSlots ? kRichCaptions[slot] : ""; }

QX_NodeSkillUint* QX_NodeSkillUint::create(QX_SkillData* skill, int slot, bool active) {
    QX_NodeSkillUint* row = kite::createAutoreleased<QX_NodeSkillUint>();
    if (row == nullptr) return nullptr;
    // The three values must be in place before onRestWnd(), which reads them.
    row->skill_ = skill;
    row->slot_ = slot;
    row->active_ = active;
    row->onRestWnd();
    return row;
}

void QX_NodeSkillUint::onRestWnd() {
    // Keeps a row made just for measuring from touching its labels.
    if (!skill_) return;
    NSGameHelper::setText(m_pTTFSkillName, skill_->getSkillName());
    if (m_pTTFSkillDes != nullptr) {
        m_pTTFSkillDes->setString(skill_->getSkillDescription());
        m_pTTFSkillDes->setColor(active_ ? kite::Color3B(89, 7, 1) : kite::Color3B(138, 172, 170));
    }
    NSGameHelper::setText(m_pTTFLimit, caption(slot_));
}
