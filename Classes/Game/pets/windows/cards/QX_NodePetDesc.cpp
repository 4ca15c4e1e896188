/*
 * Shows a text in a small node that takes its size from its layout; create(text) builds the node
 * and then fills it through setText.
 */
#include "QX_NodePetDesc.h"

#include "NSGameHelperNodes.h"
#include "QX_Log.h"
#include "kite/render/TtfLabel.h"

const kite::LayoutDeclaration& QX_NodePetDesc::declaration() {
    typedef QX_NodePetDesc W;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<W>()
                                                    .member("m_pNodeSize", &W::m_pNodeSize)
                                                    .member("m_pTextDesc", &W::m_pTextDesc)
                                                    .build();
    return decl;
}

QX_NodePetDesc* QX_NodePetDesc::create() { return kite::createAutoreleased<QX_NodePetDesc>(); }

QX_NodePetDesc* QX_NodePetDesc::create(const char* text) {
    // Checked before the node is made, so a null text costs no layout read; callers must expect
    // null back.
    if (text == nullptr) return nullptr;
    QX_NodePetDesc* node = create();
    if (node != nullptr) node->setText(text);
    return node;
}

bool QX_NodePetDesc::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) {
        QX_LOG("ERROR: QX_NodePetDesc could not read %s", kLayoutFile);
        return false;
    }
    addChild(root);
    // Has to follow loadResource, which fills m_pNodeSize. setText does not adjust this size to a
    // longer text.
    if (m_pNodeSize != nullptr) setContentSize(m_pNodeSize->contentSize());
    return true;
}

bool QX_NodePetDesc::setText(const char* text) {
    if (text == nullptr) return false;
    NSGameHelper::setText(m_pTextDesc, text);
    return true;
}
