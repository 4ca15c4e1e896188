/*
 * Stacks pushed nodes in a container and fits the background to them. pushNode() only adds a node;
 * positions and sizes change in sort(), which has to be called after the last push.
 */
#include "QX_NodeSkillContainer.h"

#include <vector>

const kite::LayoutDeclaration& QX_NodeSkillContainer::declaration() {
    typedef QX_NodeSkillContainer W;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<W>()
                                                    .member("m_pBackground", &W::m_pBackground)
                                                    .member("m_pContainer", &W::m_pContainer)
                                                    .build();
    return decl;
}

bool QX_NodeSkillContainer::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root);
    // The laid-out sizes are kept because sort() computes from them, so sorting again does not add
    // the growth twice.
    if (m_pContainer != nullptr) containerSize_ = m_pContainer->contentSize();
    if (m_pBackground != nullptr) backgroundSize_ = m_pBackground->contentSize();
    setContentSize(backgroundSize_);
    return true;
}

void QX_NodeSkillContainer::pushNode(kite::Node* node) {
    if (node != nullptr && m_pContainer != nullptr) m_pContainer->addChild(node);
}

void QX_NodeSkillContainer::sort() {
    if (m_pContainer == nullptr) return;
    float sum = 0;
    const std::vector<kite::Node*> children(m_pContainer->children().begin(), m_pContainer->children().end());
    // Runs backwards so that the first node pushed ends on top. Heights 60 and 90 put the second
    // at 0, the first at 90, and sum is 150; a background of 120 around a container of 100 becomes
    // 170.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        (*it)->setPosition(0, sum);
        sum += (*it)->contentSize().height;
    }
    m_pContainer->setContentSize(kite::Size(containerSize_.width, sum));
    const kite::Size background(backgroundSize_.width, backgroundSize_.height + sum - containerSize_.height);
    if (m_pBackground != nullptr) m_pBackground->setContentSize(background);
    setContentSize(background);
}
