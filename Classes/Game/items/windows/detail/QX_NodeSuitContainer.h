// One row of the suit panel's part icons ("res/suit_node_details.ccbi"): up
// to three cells in the holders "m_pNodeItem1" to "m_pNodeItem3".
// getNodeSize() is the size of "m_pNodeSize".
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_NodeSuitContainer : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeSuitContainer> {
public:
    KITE_CREATE(QX_NodeSuitContainer)
    bool init() override;
    static const kite::LayoutDeclaration& declaration();

    // Index 0 to 2: empties that holder and adds the node; false for a larger
    // index, a null node or a holder the layout lacks.
    bool pushSuitItem(kite::Node* node, unsigned short index);
    kite::Size getNodeSize() const;
    // The holder of an index 0 to 2, or null.
    kite::Node* getHolder(unsigned short index) const;

    static constexpr const char* kLayoutFile = "res/suit_node_details.ccbi";

private:
    kite::Node* m_pNodeSize = nullptr;  // nodes of the row's own layout
    kite::Node* m_pNodeItem1 = nullptr;
    kite::Node* m_pNodeItem2 = nullptr;
    kite::Node* m_pNodeItem3 = nullptr;
};
