// A one-line skill caption ("res/obj_skill_unit.ccbi"): the slot's caption
// and the skill's name, its description and the slot's activation text,
// green once the quality reaches the slot's threshold. Nothing builds it yet.
#pragma once

#include "kite/layout/LayoutDeclaration.h"
#include "kite/scene/Node.h"

namespace kite {
class TtfLabel;
}

class QX_NodePetSkillDetail : public kite::Node, public kite::DeclaredLayout<QX_NodePetSkillDetail> {
public:
    static constexpr const char* kLayoutFile = "res/obj_skill_unit.ccbi";
    static QX_NodePetSkillDetail* create(unsigned char slotKind, int skillId, unsigned char quality);
    virtual bool init(unsigned char slotKind, int skillId, unsigned char quality);
    using kite::Node::init;
    static const kite::LayoutDeclaration& declaration();
    kite::Size getUnitSize() const;
    kite::TtfLabel* getName() const { return skillname; }
    kite::TtfLabel* getActivity() const { return skillactivity; }

protected:
    QX_NodePetSkillDetail() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    kite::Node* cellSize = nullptr;
    kite::TtfLabel* skillname = nullptr;
    kite::TtfLabel* skilldes = nullptr;
    kite::TtfLabel* skillactivity = nullptr;
};
