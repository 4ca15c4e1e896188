// A grid of a pet's destiny rows ("res/skill_unit_2.ccbi", two columns by
// slot). Nothing builds it yet.
#pragma once

#include "QX_NodeSizedRow.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_PetData;

class QX_NodeDestinyContainer : public QX_NodeSizedRow, public kite::DeclaredLayout<QX_NodeDestinyContainer> {
public:
    static constexpr const char* kLayoutFile = "res/skill_unit_2.ccbi";
    KITE_CREATE(QX_NodeDestinyContainer)
    // Null for a null pet.
    static QX_NodeDestinyContainer* create(QX_PetData* pet);
    bool init() override { return initRow(kLayoutFile); }
    static const kite::LayoutDeclaration& declaration();
    void setData(QX_PetData* pet);
    kite::Node* getGrid() const { return m_pContainer; }

private:
    kite::Node* m_pContainer = nullptr;
};
