// One pet of a replayed fight's team list: its icon (level 0, its rank, a
// round frame), its name in its star's colour, and a mark when it fell.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class TtfLabel;
}

class QX_NodeReplayPetUnite : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeReplayPetUnite> {
public:
    using QX_ResWindow::init;
    static constexpr const char* kLayout = "res/formation_node_compare_unit.ccbi";

    // The third value is not used.
    static QX_NodeReplayPetUnite* create(unsigned short typeId, unsigned short rank, unsigned short, bool fallen) {
        return kite::createAutoreleased<QX_NodeReplayPetUnite>(typeId, rank, fallen);
    }
    static const kite::LayoutDeclaration& declaration();
    virtual bool init(unsigned short typeId, unsigned short rank, bool fallen);

    kite::TtfLabel* getName() const { return name; }
    kite::Node* getIconHolder() const { return m_pNodeIcon; }
    kite::Node* getDeadMark() const { return m_pNodeIsDead; }

private:
    kite::TtfLabel* name = nullptr;
    kite::Node* m_pNodeIcon = nullptr;
    kite::Node* m_pNodeIsDead = nullptr;
};
