// The chat window ("res/chat_layer.ccbi"), the running scene's child tag 111
// at z 6: the world and private tabs, the lines of the current tab newest at
// the bottom with a time separator above a line whose next newer line (or the
// present) is more than three minutes later, the edit box and the send button
// held by the world cool-down.
//
// Sending: the content check, the dirty words starred, an empty text
// refused, the private tab refused (the window sends no private line), then a
// world line only for level 60 or a paid-gold total above 499999. The own line
// joins the list on 12602 code 1 (world) or 12611 code 1 (private, saved).
// 12603 redraws the current tab and the unread marks.
//
// The team of another player: sendpet_view_other_dtl starts a registration of
// 10443 before the request; its reply opens the equipment comparison (nothing
// without a pet) and stops it.
//
// While the window lives the role-info header's menu is off under
// "QX_LayerChatList"; while it is entered the chat button is hidden.
#pragma once

#include <map>
#include <string>

#include "QX_ChatData.h"
#include "QX_ChatDataMgr.h"
#include "QX_NodeChatInformation.h"
#include "QX_ReplyRegistration.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/EditBox.h"
#include "kite/ui/MenuItem.h"
#include "kite/ui/ScrollView.h"

class SocketResponse;

class QX_LayerChatList : public QX_ResWindow,
                         public kite::EditBoxDelegate,
                         public kite::DeclaredLayout<QX_LayerChatList> {
public:
    KITE_CREATE(QX_LayerChatList)
    static constexpr const char* kLayout = "res/chat_layer.ccbi";
    static constexpr const char* kName = "QX_LayerChatList";
    static constexpr int kTag = 111;
    static constexpr int kZ = 6;
    static constexpr unsigned short kTeamDetailReply = 10443;
    static constexpr int kChatRestriction = 503;
    static constexpr long long kSeparatorGap = 179;

    QX_LayerChatList();
    ~QX_LayerChatList() override;
    bool init() override;
    static const kite::LayoutDeclaration& declaration();

    // A chat window on the private tab with that target, in the running scene.
    static QX_LayerChatList* PersonChatSence(unsigned int roleId, const char* name);
    void personChat(int roleId, const char* name, bool switchTab);
    void sendpet_view_other_dtl(unsigned int roleId, unsigned short serverId);

    QX_ChatDataMgr::Lines* getCurrentChatList();
    QX_NodeChatInformation* queryItemByData(QX_ChatData* line);
    void resetChatNodes();
    void removeNodeNotUsed();
    void resetStatus();
    void updateStatus(float dt);
    void enableTalk();
    void initEdit(kite::EditBox* box);
    void onResetWnd() override;
    void onEnter() override;
    void onExit() override;

    void onSendTouch(kite::Object* sender);
    void onCloseClick(kite::Object* sender);
    void onChannelWorldClicked(kite::Object* sender);
    void onChannelPrivateClicked(kite::Object* sender);
    void onCommitClicked(kite::Object* sender, unsigned int events);
    void onGogClicked(kite::Object* sender, unsigned int events);
    void onFriendClicked(kite::Object* sender, unsigned int events);

    void editBoxEditingDidEnd(kite::EditBox* box) override;
    void editBoxReturn(kite::EditBox*) override {}

    void onMsgRecv(kite::Object* client, SocketResponse* response);
    void onTeamDetail(kite::Object* client, SocketResponse* response);

    // The class-wide private target.
    static unsigned int m_nPrivateChatRoleID;
    static std::string m_strPrivateChatRoleName;

    unsigned char getChannel() const { return channel_; }
    kite::ScrollView* getScrollView() const { return view_.get(); }
    kite::EditBox* getEditBox() const { return m_pNodeEdit.get(); }
    bool isWaitingForTeam() const { return detail_.isStarted(); }
    size_t cachedNodeCount() const { return nodes_.size(); }

private:
    void addOwnLine(unsigned char channel);

    kite::RefPtr<kite::Node> m_pNodeChat;
    kite::RefPtr<kite::MenuItem> m_pMenuItem;
    kite::RefPtr<kite::ControlButton> SendButton;
    kite::RefPtr<kite::Node> node_feedback;
    kite::RefPtr<kite::Node> m_pPrivateNode;
    kite::RefPtr<kite::TtfLabel> m_pTargetName;
    kite::RefPtr<kite::Node> m_pNodeNewPersonMsg;
    kite::RefPtr<kite::Node> m_pNodeNewWorldMsg;
    kite::RefPtr<kite::MenuItem> m_pPrivateBtn;
    kite::RefPtr<kite::MenuItem> m_pWorldBtn;
    kite::RefPtr<kite::EditBox> m_pNodeEdit;

    unsigned char channel_ = 1;
    std::string lastSent_;
    // Each node retains its line, so a key stays valid while its node is cached.
    std::map<QX_ChatData*, kite::RefPtr<QX_NodeChatInformation>> nodes_;
    kite::RefPtr<kite::ScrollView> view_;
    QX_ReplyRegistration replies_{this, &QX_LayerChatList::onMsgRecv, {12603, 12602, 12611}};
    QX_ReplyRegistration detail_{this, &QX_LayerChatList::onTeamDetail, {kTeamDetailReply}};
};
