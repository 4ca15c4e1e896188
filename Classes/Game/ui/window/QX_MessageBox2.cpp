#include "QX_MessageBox2.h"

#include "NSGameHelperNodes.h"
#include "kite/input/TouchDispatcher.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/ui/ControlButton.h"

namespace {

enum Phase { kMoved, kEnded, kCancelled };

void setTitles(kite::ControlButton* button, const char* title) {
    if (button == nullptr) return;
    const char* t = title ? title : "";
    button->setTitleForState(t, kite::ControlState::Normal);
    button->setTitleForState(t, kite::ControlState::Highlighted);
    button->setTitleForState(t, kite::ControlState::Disabled);
}

}  // namespace

const kite::LayoutDeclaration& QX_MessageBox2::declaration() {
    static const kite::LayoutDeclaration decl =
        kite::LayoutDeclaration::Builder<QX_MessageBox2>()
            .member("m_title", &QX_MessageBox2::m_title, kite::LayoutNodeKind::TtfLabel)
            .member("text_message", &QX_MessageBox2::text_message, kite::LayoutNodeKind::TtfLabel)
            .member("m_onOk", &QX_MessageBox2::m_onOk, kite::LayoutNodeKind::ControlButton)
            .on("onConfirmClicked")
            .member("m_onOk2", &QX_MessageBox2::m_onOk2, kite::LayoutNodeKind::ControlButton)
            .on("onConfirmClicked2")
            .member("m_onCancel", &QX_MessageBox2::m_onCancel, kite::LayoutNodeKind::ControlButton)
            .on("onBackClicked")
            .controlHandler("onConfirmClicked", &QX_MessageBox2::onConfirmClicked)
            .controlHandler("onConfirmClicked2", &QX_MessageBox2::onConfirmClicked2)
            .controlHandler("onBackClicked", &QX_MessageBox2::onBackClicked)
            .build();
    return decl;
}

bool QX_MessageBox2::init() {
    if (!QX_ResWindow::init()) return false;
    setTouchPriority(kTouchPriority);
    setTouchMode(kite::TouchMode::OneByOne);
    setSwallowsTouches(true);
    setBlocksTouchesBeneath(true);
    setTouchEnabled(true);
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root, 0);
    return true;
}

void QX_MessageBox2::set(const char* title, const char* text, const char* okLabel, const char* cancelLabel,
                         kite::Object* target, kite::ObjectHandler okSelector, kite::ObjectHandler cancelSelector) {
    target_ = kite::WeakRef<kite::Object>(target);
    okSelector_ = okSelector;
    cancelSelector_ = cancelSelector;
    NSGameHelper::setText(m_title, title);
    NSGameHelper::setText(text_message, text);
    NSGameHelper::setShown(m_onOk, true);
    NSGameHelper::setShown(m_onOk2, true);
    NSGameHelper::setShown(m_onCancel, true);
    began_[0] = began_[1] = began_[2] = false;
    closing_ = false;
    if (cancelLabel != nullptr) {
        NSGameHelper::setShown(m_onOk2, false);
        setTitles(m_onOk, okLabel);
        setTitles(m_onCancel, cancelLabel);
    } else {
        NSGameHelper::setShown(m_onOk, false);
        NSGameHelper::setShown(m_onCancel, false);
        setTitles(m_onOk2, okLabel);
    }
}

void QX_MessageBox2::placeAtHeight(const kite::Point& point) {
    const kite::Size screen = kite::Director::getInstance()->winSize();
    setPosition(0, point.y - screen.height / 2);
}

// ---- Handlers

void QX_MessageBox2::clicked(kite::ObjectHandler selector) {
    closing_ = true;
    kite::RefPtr<kite::Object> target(target_.get());
    if (target && selector != nullptr) (target.get()->*selector)(target.get());
    if (closing_) removeFromParent(true);
}

void QX_MessageBox2::onConfirmClicked(kite::Object*, unsigned int) { clicked(okSelector_); }

void QX_MessageBox2::onConfirmClicked2(kite::Object*, unsigned int) { clicked(okSelector_); }

void QX_MessageBox2::onBackClicked(kite::Object*, unsigned int) { clicked(cancelSelector_); }

// ---- Layout hooks

// ---- Touch

void QX_MessageBox2::registerTouch() {
    kite::Director::getInstance()->touchDispatcher()->addOneByOne(this, touchPriority(), true);
    setTouchRegistered(true);
}

bool QX_MessageBox2::touchBegan(kite::Touch* touch) {
    kite::ControlButton* buttons[3] = {m_onOk, m_onOk2, m_onCancel};
    for (int i = 0; i < 3; ++i) {
        began_[i] = buttons[i] != nullptr && buttons[i]->isVisible() && buttons[i]->touchBegan(touch);
    }
    return true;
}

void QX_MessageBox2::forward(int phase, kite::Touch* touch) {
    kite::ControlButton* buttons[3] = {m_onOk, m_onOk2, m_onCancel};
    for (int i = 0; i < 3; ++i) {
        if (!began_[i] || buttons[i] == nullptr || !buttons[i]->isVisible()) continue;
        if (phase == kMoved) {
            buttons[i]->touchMoved(touch);
        } else if (phase == kEnded) {
            buttons[i]->touchEnded(touch);
        } else {
            buttons[i]->touchCancelled(touch);
        }
    }
}

void QX_MessageBox2::touchMoved(kite::Touch* touch) { forward(kMoved, touch); }

void QX_MessageBox2::touchEnded(kite::Touch* touch) { forward(kEnded, touch); }

void QX_MessageBox2::touchCancelled(kite::Touch* touch) { forward(kCancelled, touch); }
