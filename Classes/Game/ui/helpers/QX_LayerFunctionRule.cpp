/*
 * Describes which layout nodes go to which members, builds the window from the layout and puts a
 * rule text into its holder. The holder must be bound by the time loadResource returns, since init
 * uses it at once.
 */
#include "QX_LayerFunctionRule.h"

#include "NSGameHelper.h"
#include "QX_FunctionRule.h"
#include "QX_LayerUnTouchable.h"
#include "kite/render/NineSliceSprite.h"
#include "kite/render/TtfLabel.h"

const kite::LayoutDeclaration& QX_LayerFunctionRule::declaration() {
    static const kite::LayoutDeclaration decl =
        kite::LayoutDeclaration::Builder<QX_LayerFunctionRule>()
            .member("m_pTitle", &QX_LayerFunctionRule::m_pTitle, kite::LayoutNodeKind::TtfLabel)
            .member("scale9sprite", &QX_LayerFunctionRule::scale9sprite, kite::LayoutNodeKind::NineSliceSprite)
            .member("m_pNodeRule", &QX_LayerFunctionRule::m_pNodeRule, kite::LayoutNodeKind::Node)
            .menuHandler("onCloseClick", &QX_LayerFunctionRule::onCloseClick)
            .build();
    return decl;
}

QX_LayerFunctionRule* QX_LayerFunctionRule::create(int ruleType) {
    QX_LayerFunctionRule* window = create();
    if (window) window->setRuleType(ruleType);
    return window;
}

bool QX_LayerFunctionRule::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    // Has to precede setRuleType, which places the text by the holder's height.
    NSGameHelper::adjustScrollNode(m_pNodeRule);
    addChild(NSGameHelper::createDisableTouchLayer());
    addChild(root);
    return true;
}

void QX_LayerFunctionRule::setRuleType(int type) {
    if (m_pNodeRule == nullptr) return;
    kite::Node* node =
        QX_FunctionRule::getInstance()->craeteRuleNodeByType(type, kite::Size(m_pNodeRule->contentSize().width, 0));
    // The old text is removed only after this test, so a failed lookup does not empty the window.
    if (node == nullptr) return;
    m_pNodeRule->removeAllChildren();
    node->setAnchor(kite::Point(0, 0));
    // Aligns the top edges: a 300-high text in an 800-high holder sits at y 500. A text of 1000
    // gets y -200 and runs out below.
    node->setPosition(0, m_pNodeRule->contentSize().height - node->contentSize().height);
    m_pNodeRule->addChild(node);
}

void QX_LayerFunctionRule::onCloseClick(kite::Object*) { popWindow(false); }
