// A message box with a scrolling text (the confirm box's layout with a text
// area). Nothing in the game creates one yet.
//
// Layout "res/message_layer_popupmessage.ccbi": menu "m_pMenu", labels
// "m_title" and "text_message" (only its font is used), buttons "m_onOk",
// "m_onCancel" (both hidden) and "m_onOk2", and the text area
// "m_pScrollNotice". Control handlers "onConfirmClicked" and "onBackClicked" do
// nothing; "onConfirmClicked2" calls the stored callback with the button and
// removes the box.
//
// The vertical scroll view has the size of the text area and is placed in it,
// at its corner (0, 0); its content is one label in the font and size of
// "text_message", wrapped at the view's width.
#pragma once

#include "QX_ResWindow.h"
#include "kite/base/Handler.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/LayoutInterfaces.h"

namespace kite {
class ControlButton;
class Menu;
class ScrollView;
class TtfLabel;
}  // namespace kite

class QX_LayerScrollMessage : public QX_ResWindow,
                                     public kite::DeclaredLayout<QX_LayerScrollMessage> {
public:
    KITE_CREATE(QX_LayerScrollMessage)
    bool init() override;
    // Runs after the layout is read: hides the two-button row and makes the text view.
    virtual void onInitialized();

    // Sets the text and shows its beginning; nothing for a null text.
    void setMessage(const char* text);
    void setCallBack(kite::Object* target, kite::ObjectHandler selector);

    void onConfirmClicked(kite::Object* sender, unsigned int events);
    void onBackClicked(kite::Object* sender, unsigned int events);
    void onConfirmClicked2(kite::Object* sender, unsigned int events);

    // Members and handlers bind through the declaration (the reader consults it).
    static const kite::LayoutDeclaration& declaration();

    kite::ScrollView* getScrollView() const { return scroll_; }
    kite::TtfLabel* getTextLabel() const { return text_; }
    kite::ControlButton* getOkButton() const { return m_onOk; }
    kite::ControlButton* getOk2Button() const { return m_onOk2; }
    kite::ControlButton* getCancelButton() const { return m_onCancel; }

    static constexpr const char* kLayoutFile = "res/message_layer_popupmessage.ccbi";

private:
    // Nodes of the box's own layout, bound by the reader: they live as long as the box keeps it.
    kite::Menu* m_pMenu = nullptr;
    kite::TtfLabel* m_title = nullptr;
    kite::TtfLabel* text_message = nullptr;
    kite::ControlButton* m_onOk = nullptr;
    kite::ControlButton* m_onCancel = nullptr;
    kite::ControlButton* m_onOk2 = nullptr;
    kite::Node* m_pScrollNotice = nullptr;
    kite::ScrollView* scroll_ = nullptr;  // a child of the text area
    kite::TtfLabel* text_ = nullptr;      // the scroll view's content
    kite::WeakRef<kite::Object> target_;  // weak: a target that died is not called
    kite::ObjectHandler selector_ = nullptr;
};
