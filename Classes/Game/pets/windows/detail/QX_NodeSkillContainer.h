// A stretching list of skill rows ("res/skill_unit_0.ccbi"): rows pushed
// into "m_pContainer" stack from the bottom, and "m_pBackground" grows with
// them. Nothing builds it yet.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_NodeSkillContainer : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeSkillContainer> {
public:
    static constexpr const char* kLayoutFile = "res/skill_unit_0.ccbi";
    KITE_CREATE(QX_NodeSkillContainer)
    bool init() override;
    static const kite::LayoutDeclaration& declaration();
    const kite::Size& getOriginalContainerSize() const { return containerSize_; }
    void pushNode(kite::Node* node);
    void sort();

private:
    kite::Size containerSize_;
    kite::Size backgroundSize_;
    kite::Node* m_pBackground = nullptr;
    kite::Node* m_pContainer = nullptr;
};
