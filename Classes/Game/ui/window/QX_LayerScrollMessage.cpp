/*
 * Builds a message box whose text scrolls vertically, and reports its confirm button to a stored
 * target. init reads the layout, which binds the members, and onInitialized then creates the
 * scroll view and label inside the text area. setMessage works only after that step, while
 * setCallBack may come at any time before the click.
 */
#include "QX_LayerScrollMessage.h"

#include "NSGameHelperNodes.h"
#include "QX_Log.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/Menu.h"
#include "kite/ui/ScrollView.h"

// The names given to on() must match those given to controlHandler(), since the text is what joins
// a button to its method. The static is built on the first call and shared by every box.
const kite::LayoutDeclaration& QX_LayerScrollMessage::declaration() {
    static const kite::LayoutDeclaration decl =
        kite::LayoutDeclaration::Builder<QX_LayerScrollMessage>()
            .member("m_pMenu", &QX_LayerScrollMessage::m_pMenu, kite::LayoutNodeKind::Menu)
            .member("m_title", &QX_LayerScrollMessage::m_title, kite::LayoutNodeKind::TtfLabel)
            .member("text_message", &QX_LayerScrollMessage::text_message, kite::LayoutNodeKind::TtfLabel)
            .member("m_onOk", &QX_LayerScrollMessage::m_onOk, kite::LayoutNodeKind::ControlButton)
            .on("onConfirmClicked")
            .member("m_onCancel", &QX_LayerScrollMessage::m_onCancel, kite::LayoutNodeKind::ControlButton)
            .on("onBackClicked")
            .member("m_onOk2", &QX_LayerScrollMessage::m_onOk2, kite::LayoutNodeKind::ControlButton)
            .on("onConfirmClicked2")
            .member("m_pScrollNotice", &QX_LayerScrollMessage::m_pScrollNotice, kite::LayoutNodeKind::Node)
            .controlHandler("onConfirmClicked", &QX_LayerScrollMessage::onConfirmClicked)
            .controlHandler("onBackClicked", &QX_LayerScrollMessage::onBackClicked)
            .controlHandler("onConfirmClicked2", &QX_LayerScrollMessage::onConfirmClicked2)
            .build();
    return decl;
}

bool QX_LayerScrollMessage::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root);
    // Has to follow loadResource: until the layout is read, the member pointers used there are
    // still null.
    onInitialized();
    return true;
}

void QX_LayerScrollMessage::onInitialized() {
    NSGameHelper::setShown(m_onOk, false);
    NSGameHelper::setShown(m_onCancel, false);
    // Without a text area the box still opens, but scroll_ and text_ stay null and setMessage does
    // nothing.
    if (m_pScrollNotice == nullptr) {
        QX_LOG("QX_LayerScrollMessage: the layout has no text area");
        return;
    }
    const kite::Size viewSize = m_pScrollNotice->contentSize();
    scroll_ = kite::ScrollView::create(viewSize);
    if (scroll_ == nullptr) return;
    scroll_->setDirection(kite::ScrollDirection::Vertical);
    scroll_->setPosition(0, 0);
    // The layout's label lends its font and size; without it the text uses Helvetica at 24.
    const char* font = text_message ? text_message->fontName() : "Helvetica";
    const float size = text_message ? text_message->fontSize() : 24.0f;
    // The width is fixed and the height is 0, so the label wraps at the view's width and grows
    // downward with its text.
    text_ = kite::TtfLabel::create("", font, size, kite::Size(viewSize.width, 0), kite::TextHAlign::Left);
    if (text_ != nullptr) {
        text_->setAnchor(kite::Point(0, 0));
        text_->setPosition(0, 0);
        scroll_->container()->addChild(text_);
    }
    m_pScrollNotice->addChild(scroll_);
}

void QX_LayerScrollMessage::setMessage(const char* text) {
    if (text == nullptr || text_ == nullptr || scroll_ == nullptr) return;
    text_->setString(text);
    const kite::Size labelSize = text_->contentSize();
    // The content takes the label's new height first, because the offset below is worked out for
    // that size.
    scroll_->setContentSize(labelSize);
    // Lines the top of the text up with the top of the view. A view 300 high with a label 1000
    // high gives -700, and a label only 100 high gives 200.
    scroll_->setContentOffset(kite::Point(0, scroll_->viewSize().height - labelSize.height));
}

void QX_LayerScrollMessage::setCallBack(kite::Object* target, kite::ObjectHandler selector) {
    target_ = kite::WeakRef<kite::Object>(target);
    selector_ = selector;
}

void QX_LayerScrollMessage::onConfirmClicked(kite::Object*, unsigned int) {}

void QX_LayerScrollMessage::onBackClicked(kite::Object*, unsigned int) {}

void QX_LayerScrollMessage::onConfirmClicked2(kite::Object* sender, unsigned int) {
    // Holds the target for the length of the call, in case its selector drops the last other
    // reference.
    kite::RefPtr<kite::Object> target(target_.get());
    if (target && selector_ != nullptr) (target.get()->*selector_)(sender);
    // Comes last, after the callback, since removal may end the box's life.
    removeFromParent(true);
}
