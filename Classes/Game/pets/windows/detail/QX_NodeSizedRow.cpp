/*
 * Loads a row's layout and sizes the row by the size node, if one is bound.
 */
#include "QX_NodeSizedRow.h"

bool QX_NodeSizedRow::initRow(const char* layout) {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(layout);
    if (root == nullptr) return false;
    addChild(root);
    if (m_pNodeSize != nullptr) setContentSize(m_pNodeSize->contentSize());
    return true;
}
