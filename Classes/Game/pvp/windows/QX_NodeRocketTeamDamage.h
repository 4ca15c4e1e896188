// One floating damage number over a raid boss ("res/obj_worldboss_damage.ccbi"):
// "-<damage>" in the digit pictures of "number.plist" ("m<digit>.png", "mm.png"
// for the minus), each picture 0.7 of the previous one's width further right,
// centred in m_pNumber, and the attacker's name (" " when none). It removes
// itself when its timeline ends (after kShownSeconds when the layout has none
// to play). A digit picture missing from the sheet is skipped (logged once).
#pragma once

#include <string>

#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/TimelineManager.h"
#include "kite/scene/Node.h"

namespace kite {
class TtfLabel;
}

class QX_NodeRocketTeamDamage : public kite::Node, public kite::DeclaredLayout<QX_NodeRocketTeamDamage> {
public:
    static constexpr const char* kLayoutFile = "res/obj_worldboss_damage.ccbi";
    static constexpr const char* kSheet = "number.plist";
    static constexpr const char* kTimeline = "Default Timeline";
    static constexpr float kAdvance = 0.7f;
    static constexpr float kShownSeconds = 1.5f;

    static QX_NodeRocketTeamDamage* create(unsigned long long damage, const char* name) {
        return kite::createAutoreleased<QX_NodeRocketTeamDamage>(damage, name);
    }
    static const kite::LayoutDeclaration& declaration();
    using kite::Node::init;
    bool init(unsigned long long damage, const char* name);
    void onTimelineEnd();

    // The digit pictures placed (the container in m_pNumber), or null.
    kite::Node* getDigits() const { return digits_; }
    kite::TtfLabel* getNameLabel() const { return m_pAttackName; }

protected:
    QX_NodeRocketTeamDamage() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    kite::RefPtr<kite::TimelineManager> timelines_;
    kite::Node* digits_ = nullptr;
    kite::TtfLabel* m_pAttackName = nullptr;  // nodes of the layout
    kite::Node* m_pNumber = nullptr;
};
