// The action board on another player of a world line
// ("res/chat_layer_function.ccbi"), inside the chat window: report (a confirm
// box, then 12614 {u32 role}; 12615 {u8 code} toasts the outcome and closes
// the board), add as a friend, compare teams, block his lines for the
// session. A full-screen blocker under the layout keeps touches off the list.
#pragma once

#include <string>

#include "QX_ReplyRegistration.h"
#include "QX_Request.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/render/TtfLabel.h"

class SocketResponse;

class QX_LayerChatBoard : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerChatBoard> {
public:
    using QX_ResWindow::init;
    static constexpr const char* kLayout = "res/chat_layer_function.ccbi";
    static constexpr QX_RequestIds kReport{12614, 12615};

    static QX_LayerChatBoard* create(const char* name, unsigned int roleId) {
        return kite::createAutoreleased<QX_LayerChatBoard>(name, roleId);
    }
    static const kite::LayoutDeclaration& declaration();
    virtual bool init(const char* name, unsigned int roleId);

    void onCloseClick(kite::Object* sender);
    void onMailClick(kite::Object* sender, unsigned int events);
    void onAddFriendClick(kite::Object* sender, unsigned int events);
    void onCompareClick(kite::Object* sender, unsigned int events);
    void onGagClick(kite::Object* sender, unsigned int events);
    void onMsgRecv(kite::Object* client, SocketResponse* response);

    // The confirm boxes' OK.
    void onReportConfirmed(kite::Object* sender);
    void onGagConfirmed(kite::Object* sender);

    unsigned int getRoleId() const { return roleId_; }
    const std::string& getName() const { return name_; }

private:
    void close();

    kite::RefPtr<kite::TtfLabel> m_pRoleName;
    std::string name_;
    unsigned int roleId_ = 0;
    QX_ReplyRegistration replies_{this, &QX_LayerChatBoard::onMsgRecv, {kReport.replyId}};
};
