/*
 * Keeps a suit name and its star, and draws both into the label bound from the row's layout.
 * setName() stores the values and onResetWnd() does the drawing, so a later redraw needs no
 * arguments.
 */
#include "QX_NodeSuitName.h"

#include "NSGameHelper.h"
#include "kite/render/TtfLabel.h"

const kite::LayoutDeclaration& QX_NodeSuitName::declaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_NodeSuitName>()
                                                    .member("m_pNodeSize", &QX_NodeSuitName::m_pNodeSize)
                                                    .member("m_pSuitName", &QX_NodeSuitName::m_pSuitName)
                                                    .build();
    return decl;
}

bool QX_NodeSuitName::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root);
    return true;
}

void QX_NodeSuitName::setName(const char* text, unsigned char star) {
    if (text == nullptr) return;
    // Both values are stored before the redraw because onResetWnd() reads only the fields.
    name_ = text;
    star_ = star;
    onResetWnd();
}

void QX_NodeSuitName::onResetWnd() {
    // Without a label nothing is drawn, but the stored name and star remain.
    if (m_pSuitName == nullptr) return;
    m_pSuitName->setString(name_.c_str());
    NSGameHelper::setColorByStar(m_pSuitName, star_);
}

kite::Size QX_NodeSuitName::getNodeSize() const { return m_pNodeSize ? m_pNodeSize->contentSize() : kite::Size(); }
