/*
 * Keeps a section's open state, its content and its size in step. The host calls setDeploy with
 * the open tag; on a change the section builds missing content through the subclass's
 * buildContent, and onResetWnd then derives size, visibility and title buttons from open_. A touch
 * changes nothing here directly: it goes up to the host and comes back through setDeploy. After a
 * size change the host has to restack its sections.
 */
#include "QX_NodeDeploy.h"

#include "NSGameHelperNodes.h"
#include "QX_LayerDeploy.h"
#include "QX_Log.h"
#include "QX_PetData.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/MenuItem.h"

const kite::LayoutDeclaration& QX_NodeDeploy::declaration() {
    typedef QX_NodeDeploy W;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<W>()
                                                    .member("m_pNodeContainer", &W::m_pNodeContainer)
                                                    .member("m_pTTFTitle", &W::m_pTTFTitle)
                                                    .member("m_pNodeSize", &W::m_pNodeSize)
                                                    .member("m_pBackground", &W::m_pBackground)
                                                    .member("m_pMenu1", &W::m_pMenu1)
                                                    .on("onClick")
                                                    .member("m_pMenu2", &W::m_pMenu2)
                                                    .menuHandler("onClick", &W::onClick)
                                                    .build();
    return decl;
}

bool QX_NodeDeploy::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root);
    // The size node is filled in by loadResource, so the size can be taken only after loading. A
    // new section is as tall as its title alone.
    if (m_pNodeSize != nullptr) setContentSize(m_pNodeSize->contentSize());
    NSGameHelper::setShown(m_pMenu1, !open_);
    NSGameHelper::setShown(m_pMenu2, open_);
    return true;
}

void QX_NodeDeploy::setQX_PetData(QX_PetData* pet) {
    pet_ = pet;
    setTitle(title());
}

void QX_NodeDeploy::setTitle(const char* text) {
    if (m_pTTFTitle != nullptr && text != nullptr) m_pTTFTitle->setString(text);
}

// The holder's first child counts as the content; null means that nothing has been built yet, and
// setDeploy relies on that.
kite::Node* QX_NodeDeploy::getContent() const {
    return m_pNodeContainer != nullptr && !m_pNodeContainer->children().empty() ? m_pNodeContainer->children().front() : nullptr;
}

void QX_NodeDeploy::setContent(kite::Node* content) {
    if (content == nullptr || m_pNodeContainer == nullptr) return;
    content->setAnchor(kite::Point(0.5f, 1.0f));
    m_pNodeContainer->addChild(content);
}

void QX_NodeDeploy::setDeploy(int openTag) {
    const bool open = openTag == tag();
    // An unchanged state ends here, so a section that stays open or closed is neither rebuilt nor
    // laid out again.
    if (open == open_) return;
    open_ = open;
    // Closing only hides the content, so reopening reuses it. If buildContent added nothing, the
    // next opening tries again.
    if (open_ && getContent() == nullptr) buildContent();
    onResetWnd();
}

void QX_NodeDeploy::onResetWnd() {
    const kite::Size title = m_pNodeSize != nullptr ? m_pNodeSize->contentSize() : kite::Size();
    kite::Node* content = getContent();
    if (open_) {
        // A subclass may still be waiting for its data. open_ is already true, so calling
        // onResetWnd again once the content exists completes the opening.
        if (content == nullptr) {
            QX_LOG("ERROR QX_NodeDeploy::onResetWnd()");
            return;
        }
        // A title of 60 over content of 300 makes the section 360 high, which is the height the
        // host stacks by.
        setContentSize(kite::Size(title.width, title.height + content->contentSize().height));
        content->setVisible(true);
    } else {
        setContentSize(title);
        NSGameHelper::setShown(content, false);
    }
    if (stretch_ && m_pBackground != nullptr) m_pBackground->setContentSize(contentSize());
    NSGameHelper::setShown(m_pMenu1, !open_);
    NSGameHelper::setShown(m_pMenu2, open_);
}

void QX_NodeDeploy::onClick(kite::Object*) {
    if (QX_LayerDeploy* host = NSGameHelper::findAncestor<QX_LayerDeploy>(this)) host->onClickNode(tag());
}
