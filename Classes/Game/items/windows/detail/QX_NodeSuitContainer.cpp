/*
 * Loads the row's layout and lets a caller place icons in its cells by index. Loading in init()
 * binds the members listed in declaration(), and getHolder() and getNodeSize() read them. Until a
 * member is bound it stays null, so pushSuitItem() refuses that cell and the size comes back as
 * zero.
 */
#include "QX_NodeSuitContainer.h"

const kite::LayoutDeclaration& QX_NodeSuitContainer::declaration() {
    // Built on the first call and shared by all rows; it holds pointers to members, not one row's
    // nodes.
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_NodeSuitContainer>()
                                                    .member("m_pNodeSize", &QX_NodeSuitContainer::m_pNodeSize)
                                                    .member("m_pNodeItem1", &QX_NodeSuitContainer::m_pNodeItem1)
                                                    .member("m_pNodeItem2", &QX_NodeSuitContainer::m_pNodeItem2)
                                                    .member("m_pNodeItem3", &QX_NodeSuitContainer::m_pNodeItem3)
                                                    .build();
    return decl;
}

bool QX_NodeSuitContainer::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root);
    return true;
}

kite::Node* QX_NodeSuitContainer::getHolder(unsigned short index) const {
    switch (index) {
        case 0: return m_pNodeItem1;
        case 1: return m_pNodeItem2;
        case 2: return m_pNodeItem3;
        default: return nullptr;
    }
}

bool QX_NodeSuitContainer::pushSuitItem(kite::Node* node, unsigned short index) {
    kite::Node* holder = getHolder(index);
    // Both checks come before the clearing, so a refused call leaves the holder's present icon in
    // place.
    if (node == nullptr || holder == nullptr) return false;
    holder->removeAllChildren();
    holder->addChild(node);
    return true;
}

kite::Size QX_NodeSuitContainer::getNodeSize() const {
    return m_pNodeSize ? m_pNodeSize->contentSize() : kite::Size();
}
