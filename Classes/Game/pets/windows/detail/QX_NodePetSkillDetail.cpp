/*
 * Fills one skill caption from a slot kind, a skill id and a quality. create() hands its arguments
 * to init(), which reads the layout, looks the skill up and then writes and colours the labels.
 * The caption and activation text come from a local table, while the quality limit comes from
 * QX_NodeSkillUint::threshold(), so both must mean the same slot by the same number.
 */
#include "QX_NodePetSkillDetail.h"

#include <string>

#include "NSGameHelperNodes.h"
#include "QX_NodeSkillUint.h"
#include "QX_SkillData.h"
#include "QX_SkillMgr.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/TtfLabel.h"

namespace {

struct Kind {
    const char* caption;
    const char* activity;
};
// Indexed by slotKind from 0 to 6. A new row also needs the bound of 7 in init() raised.
const Kind kKinds[7] = {{"普通攻击：", ""},           {"必杀技能：", ""},           {"入门技能：", "进化+2激活"},
                        {"初级进化技：", "进化+5激活"}, {"中级进化技：", "完成[一转]激活"}, {"高级进化技：", "[一转] + 5激活"},
                        {"超级进化技：", "完成[二转]激活"}};

}  // namespace

const kite::LayoutDeclaration& QX_NodePetSkillDetail::declaration() {
    typedef QX_NodePetSkillDetail W;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<W>()
                                                    .member("cellSize", &W::cellSize)
                                                    .member("skillname", &W::skillname)
                                                    .member("skilldes", &W::skilldes)
                                                    .member("skillactivity", &W::skillactivity)
                                                    .build();
    return decl;
}

QX_NodePetSkillDetail* QX_NodePetSkillDetail::create(unsigned char slotKind, int skillId, unsigned char quality) {
    return kite::createAutoreleased<QX_NodePetSkillDetail>(slotKind, skillId, quality);
}

bool QX_NodePetSkillDetail::init(unsigned char slotKind, int skillId, unsigned char quality) {
    if (!kite::Node::init()) return false;
    kite::RefPtr<kite::LayoutReader> reader(kite::LayoutReader::create());
    // Passing this lets the reader fill the members named in declaration(), so the labels can be
    // used from here on.
    kite::Node* root = reader ? reader->readNodeGraphFromFile(kLayoutFile, this) : nullptr;
    if (root == nullptr) return false;
    addChild(root);
    const QX_SkillData* skill = QX_SkillMgr::getInstance()->getSkillDataByID(skillId);
    if (skill == nullptr) return true;  // empty labels
    kite::Color3B colour(195, 200, 206);
    std::string name, activity;
    // A kind of 7 or more leaves name and activity empty, which clears those two labels, and does
    // not write the description.
    if (slotKind < 7) {
        name = std::string(kKinds[slotKind].caption) + skill->getSkillName();
        activity = kKinds[slotKind].activity;
        // Kinds 0 and 1 are green at any quality. Kind 4 has the threshold 10, so quality 9 keeps
        // the grey and 10 turns green.
        if (slotKind < 2 || quality >= QX_NodeSkillUint::threshold(slotKind)) colour = kite::Color3B(0, 250, 124);
        NSGameHelper::setText(skilldes, skill->getSkillDescription());
    }
    NSGameHelper::setText(skillname, name);
    NSGameHelper::setText(skillactivity, activity);
    for (kite::TtfLabel* l : {skillname, skillactivity, skilldes})
        if (l != nullptr) l->setColor(colour);
    return true;
}

kite::Size QX_NodePetSkillDetail::getUnitSize() const { return cellSize != nullptr ? cellSize->contentSize() : kite::Size(); }
