#include "QX_MessageBox5.h"

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"

const kite::LayoutDeclaration& QX_MessageBox5::declaration() {
    static const kite::LayoutDeclaration decl =
        kite::LayoutDeclaration::Builder<QX_MessageBox5>()
            .member("m_title", &QX_MessageBox5::m_title, kite::LayoutNodeKind::TtfLabel)
            .member("m_onOk2", &QX_MessageBox5::m_onOk2, kite::LayoutNodeKind::ControlButton)
            .on("onConfirmClicked2")
            .member("Account", &QX_MessageBox5::Account, kite::LayoutNodeKind::EditBox)
            .controlHandler("onConfirmClicked2", &QX_MessageBox5::onConfirmClicked2)
            .build();
    return decl;
}

bool QX_MessageBox5::init() {
    if (!kite::Layer::init()) return false;
    // The modal blocker: a full-screen item without a callback, under everything.
    const kite::Size screen = kite::Director::getInstance()->winSize();
    kite::MenuItem* blocker = kite::MenuItem::create();
    blocker->setAnchor(kite::Point(0, 0));
    blocker->setPosition(0, 0);
    blocker->setContentSize(screen);
    kite::Menu* menu = kite::Menu::createWithItems({blocker});
    menu->setPosition(0, 0);
    menu->setBlocksTouchesBeneath(true);
    addChild(menu);
    setTouchEnabled(false);

    kite::RefPtr<kite::LayoutReader> reader = kite::LayoutReader::create();
    kite::Node* root = reader->readNodeGraphFromFile(kLayoutFile, this);
    if (root == nullptr) return false;
    addChild(root);
    if (Account != nullptr) {
        Account->setMaxLength(kMaxChars);
        Account->setFontColor(kite::Color3B(255, 255, 255));
        Account->setDelegate(this);
    }
    if (m_onOk2 != nullptr) m_onOk2->setTouchPriority(kOkPriority);
    return true;
}

void QX_MessageBox5::fill(const char* title, const char* placeholder, const char* okLabel,
                          QX_MessageEditDeleate* delegate) {
    delegate_ = delegate;
    NSGameHelper::setText(m_title, title);
    if (m_onOk2 != nullptr) {
        const char* label = okLabel ? okLabel : "";
        m_onOk2->setTitleForState(label, kite::ControlState::Normal);
        m_onOk2->setTitleForState(label, kite::ControlState::Highlighted);
        m_onOk2->setTitleForState(label, kite::ControlState::Disabled);
    }
    if (Account != nullptr) Account->setPlaceHolder(placeholder);
}

void QX_MessageBox5::onConfirmClicked2(kite::Object*, unsigned int) {
    if (auto delegate = delegate_.call()) delegate->setString(Account ? Account->text() : "");
    removeFromParent(true);
}

std::string QX_MessageBox5::withoutSixPerEmSpaces(const std::string& text) {
    return NSGameHelper::withoutSixPerEmSpaces(text);
}

void QX_MessageBox5::editBoxEditingDidEnd(kite::EditBox* box) {
    if (box == nullptr) return;
    const std::string cleaned = withoutSixPerEmSpaces(box->text());
    box->setText(cleaned.c_str());
}

void QX_MessageBox5::editBoxReturn(kite::EditBox*) {}

// ---- Layout hooks

// ---- Touch forwarding

bool QX_MessageBox5::touchBegan(kite::Touch* touch) {
    okBegan_ = m_onOk2 != nullptr && m_onOk2->touchBegan(touch);
    return true;
}

void QX_MessageBox5::touchMoved(kite::Touch* touch) {
    if (okBegan_ && m_onOk2 != nullptr) m_onOk2->touchMoved(touch);
}

void QX_MessageBox5::touchEnded(kite::Touch* touch) {
    if (okBegan_ && m_onOk2 != nullptr) m_onOk2->touchEnded(touch);
    okBegan_ = false;
}
