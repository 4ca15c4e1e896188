// The confirm box: a title, a text and one or two buttons.
//
// Layout "res/message_layer_popupmessage.ccbi": labels "m_title" and
// "text_message", buttons "m_onOk", "m_onOk2" (the centred one of a one-button
// box) and "m_onCancel"; control handlers "onConfirmClicked" and
// "onConfirmClicked2" (the OK selector) and "onBackClicked" (the cancel one).
//
// Touch: one-by-one at priority -128, swallowing, claiming every touch, and a
// blocker of every touch target drawn beneath it whatever its order; the box
// hands each touch on to its visible buttons itself (began to each of them,
// moved, ended and cancelled to those that accepted the began).
//
// A button handler marks the box as closing, calls the target's selector with
// the target as argument (when both are set), and then removes the box unless
// the callback refilled it with set(). The button retains the box for the
// length of the handler, and the touch dispatcher retains it for every touch
// it hands on, so a callback that removes every box (raising the waiting
// indicator does) cannot free the box under its own feet.
#pragma once

#include "QX_ResWindow.h"
#include "kite/base/Geometry.h"
#include "kite/base/Handler.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/LayoutInterfaces.h"

namespace kite {
class ControlButton;
class TtfLabel;
}  // namespace kite

class QX_MessageBox2 : public QX_ResWindow, public kite::DeclaredLayout<QX_MessageBox2> {
public:
    KITE_CREATE(QX_MessageBox2)
    bool init() override;

    // Fills the box; a null cancel label makes a one-button box.
    void set(const char* title, const char* text, const char* okLabel, const char* cancelLabel,
             kite::Object* target, kite::ObjectHandler okSelector, kite::ObjectHandler cancelSelector);
    // Puts the full-screen box so that its centre lies at the point's height.
    void placeAtHeight(const kite::Point& point);

    // Handlers.
    void onConfirmClicked(kite::Object* sender, unsigned int events);
    void onConfirmClicked2(kite::Object* sender, unsigned int events);
    void onBackClicked(kite::Object* sender, unsigned int events);

    // Members and handlers bind through the declaration (the reader consults it).
    static const kite::LayoutDeclaration& declaration();

    // Touch.
    void registerTouch() override;
    bool touchBegan(kite::Touch* touch) override;
    void touchMoved(kite::Touch* touch) override;
    void touchEnded(kite::Touch* touch) override;
    void touchCancelled(kite::Touch* touch) override;

    // Read-back.
    kite::TtfLabel* getTitleLabel() const { return m_title; }
    kite::TtfLabel* getTextLabel() const { return text_message; }
    kite::ControlButton* getOkButton() const { return m_onOk; }
    kite::ControlButton* getOk2Button() const { return m_onOk2; }
    kite::ControlButton* getCancelButton() const { return m_onCancel; }
    bool isClosing() const { return closing_; }

    static constexpr const char* kLayoutFile = "res/message_layer_popupmessage.ccbi";
    static constexpr int kTouchPriority = -128;

private:
    void clicked(kite::ObjectHandler selector);
    void forward(int phase, kite::Touch* touch);

    // Nodes of the box's own layout, bound by the reader: they live as long as the box keeps it.
    kite::TtfLabel* m_title = nullptr;
    kite::TtfLabel* text_message = nullptr;
    kite::ControlButton* m_onOk = nullptr;
    kite::ControlButton* m_onOk2 = nullptr;
    kite::ControlButton* m_onCancel = nullptr;
    kite::WeakRef<kite::Object> target_;  // weak: a target that died is not called
    kite::ObjectHandler okSelector_ = nullptr;
    kite::ObjectHandler cancelSelector_ = nullptr;
    bool began_[3] = {false, false, false};  // m_onOk, m_onOk2, m_onCancel
    bool closing_ = false;
};
