// The rename dialog: the rename cards owned, an edit box for the new name and
// the on-device checks (no text; a dirty word or a character other than CJK
// U+4E00..U+9FFF, ASCII letters and digits; an empty name) before 10141 goes
// out through the player record. Reply 10142: 0 done (the dialog closes),
// 1 not enough gems, 3 name taken, 4 or 5 too long; a reply without result
// byte changes nothing.
#pragma once

#include <string>

#include "QX_ReplyRegistration.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/ui/EditBox.h"

class SocketResponse;
namespace kite {
class TtfLabel;
}

class QX_LayerChangeName : public QX_ResWindow,
                           public kite::EditBoxDelegate,
                           public kite::DeclaredLayout<QX_LayerChangeName> {
public:
    KITE_CREATE(QX_LayerChangeName)
    QX_LayerChangeName();
    bool init() override;
    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;

    void editBoxEditingDidBegin(kite::EditBox* box) override;
    void editBoxEditingDidEnd(kite::EditBox* box) override;
    void editBoxReturn(kite::EditBox*) override {}

    void onConfirmClicked(kite::Object* sender, unsigned int events);
    void onBreakClicked(kite::Object* sender, unsigned int events);
    void onMsgRecv(kite::Object* node, SocketResponse* response);

    // True when every character is CJK (U+4E00..U+9FFF), an ASCII letter or a digit; false for invalid UTF-8.
    static bool allowedName(const std::string& text);

    kite::EditBox* getEditBox() const { return m_pEditBox; }
    kite::TtfLabel* getCardLabel() const { return m_pTTFItemNum; }

    static constexpr const char* kLayout = "res/changename_layer";
    static constexpr unsigned short kRenameReplyId = 10142;

private:
    kite::TtfLabel* m_pTTFItemNum = nullptr;  // nodes of the dialog's own layout
    kite::EditBox* m_pEditBox = nullptr;
    QX_ReplyRegistration replies_{this, &QX_LayerChangeName::onMsgRecv, {kRenameReplyId}};
};
