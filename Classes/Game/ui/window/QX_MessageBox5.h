// The text-entry box: a title, an edit box ("Account", at most 24 characters,
// white text) and an OK button ("m_onOk2", handler "onConfirmClicked2") over a
// full-screen menu item without a callback that blocks every touch beneath.
//
// Layout "res/message_layer_exitbox.ccbi", with the title label "m_title".
// When editing ends every U+2006 (six-per-em space) is taken out of the text.
// OK hands the text to the delegate's setString and removes the box.
//
// The box's own touch handling is off; its forwarding to the OK button (began,
// then moved and ended when the button accepted) works only when switched on.
// So that the OK button can be pressed at all, it is put one step ahead of the
// blocking menu (priority -129). The delegate is a weak handle: when it is an
// engine object that died while the box was open, OK hands it nothing; a live
// one is retained for the call.
#pragma once

#include <string>

#include "QX_MessageEditDeleate.h"
#include "kite/base/WeakInterface.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/LayoutInterfaces.h"
#include "kite/scene/Layer.h"
#include "kite/ui/EditBox.h"

namespace kite {
class ControlButton;
class TtfLabel;
}  // namespace kite

class QX_MessageBox5 : public kite::Layer,
                       public kite::DeclaredLayout<QX_MessageBox5>,
                       public kite::EditBoxDelegate {
public:
    KITE_CREATE(QX_MessageBox5)
    bool init() override;

    void fill(const char* title, const char* placeholder, const char* okLabel, QX_MessageEditDeleate* delegate);
    void onConfirmClicked2(kite::Object* sender, unsigned int events);

    // Edit box.
    void editBoxEditingDidEnd(kite::EditBox* box) override;
    void editBoxReturn(kite::EditBox* box) override;

    // Members and handlers bind through the declaration (the reader consults it).
    static const kite::LayoutDeclaration& declaration();

    // Touch forwarding (only while the box's touch handling is on).
    bool touchBegan(kite::Touch* touch) override;
    void touchMoved(kite::Touch* touch) override;
    void touchEnded(kite::Touch* touch) override;

    kite::TtfLabel* getTitleLabel() const { return m_title; }
    kite::ControlButton* getOkButton() const { return m_onOk2; }
    kite::EditBox* getEditBox() const { return Account; }

    // Takes every U+2006 out of a UTF-8 text.
    static std::string withoutSixPerEmSpaces(const std::string& text);

    static constexpr const char* kLayoutFile = "res/message_layer_exitbox.ccbi";
    static constexpr int kMaxChars = 24;
    static constexpr int kOkPriority = -129;

private:
    // Nodes of the box's own layout, bound by the reader: they live as long as the box keeps it.
    kite::TtfLabel* m_title = nullptr;
    kite::ControlButton* m_onOk2 = nullptr;
    kite::EditBox* Account = nullptr;
    kite::WeakInterface<QX_MessageEditDeleate> delegate_;
    bool okBegan_ = false;
};
