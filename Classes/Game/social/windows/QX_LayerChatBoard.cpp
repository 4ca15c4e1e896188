/*
 * Shows the action board for one player, whose name and id are set in init, and turns its buttons
 * into requests or calls on the chat and friend code. Report and gag only open a confirm box, and
 * the box's OK handler does the work. Add friend, compare and a confirmed gag close the board at
 * once, while a report leaves it open until its reply arrives. Comparing needs the board to sit
 * somewhere below a QX_LayerChatList.
 */
#include "QX_LayerChatBoard.h"

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_ChatDataMgr.h"
#include "QX_FriendMgr.h"
#include "QX_LayerChatList.h"
#include "QX_LayerUnTouchable.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_RoleData.h"
#include "SocketResponse.h"
#include "kite/render/TtfLabel.h"

const kite::LayoutDeclaration& QX_LayerChatBoard::declaration() {
    typedef QX_LayerChatBoard L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("m_pRoleName", &L::m_pRoleName)
                                                 .menuHandler("onCloseClick", &L::onCloseClick)
                                                 .controlHandler("onMailClick", &L::onMailClick)
                                                 .controlHandler("onAddFriendClick", &L::onAddFriendClick)
                                                 .controlHandler("onCompareClick", &L::onCompareClick)
                                                 .controlHandler("onGagClick", &L::onGagClick)
                                                 .build();
    return d;
}

bool QX_LayerChatBoard::init(const char* name, unsigned int roleId) {
    if (!QX_ResWindow::init()) return false;
    name_ = name ? name : "";
    roleId_ = roleId;
    if (QX_LayerUnTouchable* blocker = NSGameHelper::createDisableTouchLayer()) addChild(blocker);
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    NSGameHelper::setText(m_pRoleName.get(), name_);
    // Started last, so an init that fails on the layout leaves no reply registration running.
    replies_.start();
    return true;
}

// Leaving the parent can release the last reference to the board, so callers do this as their
// final step.
void QX_LayerChatBoard::close() { removeFromParent(); }

void QX_LayerChatBoard::onCloseClick(kite::Object*) { close(); }

void QX_LayerChatBoard::onMailClick(kite::Object*, unsigned int) {
    if (!QX_ChatDataMgr::getInstance()->getTellServer()) return;
    QX_Message::sharedQX_Message()->showMessage(
        "提示", "举报功能使用于以下用途：非法言论,恶意刷屏,乱发广告,色情信息,欺诈信息等.请勿恶意举报!", "确定", "取消",
        this, static_cast<kite::ObjectHandler>(&QX_LayerChatBoard::onReportConfirmed), nullptr);
}

void QX_LayerChatBoard::onReportConfirmed(kite::Object*) {
    // Copied to a local so that the payload writer captures the number and not the board.
    const unsigned int role = roleId_;
    QX_Request::send(kReport, [role](QX_MsgBuffer& b) { b.writeU32(role); });
}

void QX_LayerChatBoard::onAddFriendClick(kite::Object*, unsigned int) {
    QX_Message::sharedQX_Message()->showMessage("", 15.0f);
    if (roleId_ == static_cast<unsigned int>(QX_RoleData::getInstance()->getUID())) {
        QX_Message::sharedQX_Message()->showMessage("不能添加自己");
    } else {
        QX_FriendMgr::sendfriend_add(roleId_);
    }
    close();
}

void QX_LayerChatBoard::onCompareClick(kite::Object*, unsigned int) {
    if (QX_LayerChatList* list = NSGameHelper::findAncestor<QX_LayerChatList>(this)) {
        // Goes through the list because the list registers for the team reply and stays open to
        // receive it, while this board closes right away.
        list->sendpet_view_other_dtl(roleId_, 0);
    }
    close();
}

void QX_LayerChatBoard::onGagClick(kite::Object*, unsigned int) {
    QX_Message::sharedQX_Message()->showMessage(
        "提示", "屏蔽后，您不会再看到对方的聊天信息，重新登录后可以自动解除屏蔽", "确定", "取消", this,
        static_cast<kite::ObjectHandler>(&QX_LayerChatBoard::onGagConfirmed), nullptr);
}

void QX_LayerChatBoard::onGagConfirmed(kite::Object*) {
    QX_ChatDataMgr::getInstance()->throwIntoBlackOder(roleId_);
    close();
}

void QX_LayerChatBoard::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    if (b == nullptr || !b->readReplyId(id) || id != kReport.replyId) return;
    // Clears the earlier messages before the outcome is shown; the other way round the new toast
    // would go too.
    QX_Message::sharedQX_Message()->removeALLMessage();
    unsigned char code = 0;
    // A cut reply or a code above 2 shows no toast, but the board still closes.
    if (!b->readU8(&code)) {
        QX_LOG("chat board: the report reply is cut");
    } else if (code == 0) {
        QX_Message::sharedQX_Message()->showMessage("举报成功");
    } else if (code == 1) {
        QX_Message::sharedQX_Message()->showMessage("举报过于频繁，请稍后再试");
    } else if (code == 2) {
        QX_Message::sharedQX_Message()->showMessage("角色不存在");
    }
    close();
}
