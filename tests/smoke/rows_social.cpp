// Smoke rows of the social windows: the chat button, the chat window on each
// tab, its line nodes (own, another player's, a private line sent and one
// received), the time separator and the action board; the four friend rows
// (the invite row in both modes) and the friendly fight's result.
#include "QX_ChatData.h"
#include "QX_ChatDataMgr.h"
#include "QX_DataFriend.h"
#include "QX_FriendMgr.h"
#include "QX_LayerFriendFightResult.h"
#include "QX_NodeFriendEnergy.h"
#include "QX_NodeFriendFight.h"
#include "QX_NodeFriendInformation.h"
#include "QX_NodeFriendInvite.h"
#include "QX_LayerChatBoard.h"
#include "QX_LayerChatList.h"
#include "QX_LayerChatMain.h"
#include "QX_NodeChatInformation.h"
#include "QX_NodeChatTime.h"
#include "QX_RoleData.h"
#include "SmokeTable.h"

namespace {

constexpr int kOwnRole = 4242;

// A line of the channel from `role`, named after its sender.
kite::RefPtr<QX_ChatData> line(unsigned char channel, unsigned int role, const char* name, const char* text) {
    QX_RoleData::getInstance()->setUID(kOwnRole);
    QX_RoleData::getInstance()->setName("me");
    kite::RefPtr<QX_ChatData> l = QX_ChatData::create();
    l->setChannelType(channel);
    l->setRoleID(role);
    l->m_strRoleName = name;
    l->m_strMessage = text;
    l->setTime(1000);
    if (channel == 2 && role == kOwnRole) {
        l->setTargetUID(7);
        l->setRoleTarget("friend");
    }
    return l;
}

// Two world lines, one of them the player's, in a new manager (each run starts from the same lines).
void worldLines() {
    QX_ChatDataMgr::destroyInstance();
    QX_ChatDataMgr* mgr = QX_ChatDataMgr::getInstance();
    mgr->insertMessage(1, line(1, 7, "other", "hello").get());
    mgr->insertMessage(1, line(1, kOwnRole, "me", "hi").get());
}

// The world lines and a received private line (a tap on it asks for the sender's team).
void someLines() {
    worldLines();
    QX_ChatDataMgr::getInstance()->insertMessage(2, line(2, 7, "other", "psst").get());
}

// A friend who can be given, gifted and fought, offline for a while.
kite::RefPtr<QX_DataFriend> aFriend() {
    auto f = kite::RefPtr<QX_DataFriend>::adopt(new QX_DataFriend(7, true));
    f->name = "friend";
    f->setLocation("city");
    f->setLevel(30);
    f->setCanSendEnergy(1);
    f->setCanFight(true);
    f->setCanAdd(1);
    f->setLogoutTime(5);
    QX_FriendMgr::getInstance()->setGetEnergyLastTimes(3);
    return f;
}

}  // namespace

QX_SMOKE_WINDOW(QX_LayerChatMain, "", [](smoke::Context&) -> kite::Node* { return QX_LayerChatMain::create(); });
QX_SMOKE_WINDOW(QX_LayerChatList, "world tab", [](smoke::Context&) -> kite::Node* {
    someLines();
    return QX_LayerChatList::create();
}).hidden({"onChannelWorldClicked"});
QX_SMOKE_WINDOW(QX_LayerChatList, "private tab", [](smoke::Context&) -> kite::Node* {
    worldLines();
    return QX_LayerChatList::PersonChatSence(7, "other");
});
QX_SMOKE_WINDOW(QX_NodeChatInformation, "own", [](smoke::Context&) -> kite::Node* {
    return QX_NodeChatInformation::create(line(1, kOwnRole, "me", "hi").get());
});
QX_SMOKE_WINDOW(QX_NodeChatInformation, "other", [](smoke::Context&) -> kite::Node* {
    return QX_NodeChatInformation::create(line(1, 7, "other", "hello").get());
});
QX_SMOKE_WINDOW(QX_NodeChatInformation, "private sent", [](smoke::Context&) -> kite::Node* {
    return QX_NodeChatInformation::create(line(2, kOwnRole, "me", "psst").get());
});
QX_SMOKE_WINDOW(QX_NodeChatInformation, "private received", [](smoke::Context&) -> kite::Node* {
    return QX_NodeChatInformation::create(line(2, 7, "other", "psst").get());
});
QX_SMOKE_WINDOW(QX_NodeChatTime, "", [](smoke::Context&) -> kite::Node* { return QX_NodeChatTime::create(1000); });
QX_SMOKE_WINDOW(QX_LayerChatBoard, "", [](smoke::Context&) -> kite::Node* {
    return QX_LayerChatBoard::create("other", 7);
});
QX_SMOKE_WINDOW(QX_NodeFriendInformation, "", [](smoke::Context&) -> kite::Node* {
    return QX_NodeFriendInformation::create(aFriend().get());
});
QX_SMOKE_WINDOW(QX_NodeFriendEnergy, "", [](smoke::Context&) -> kite::Node* {
    return QX_NodeFriendEnergy::create(aFriend().get());
});
QX_SMOKE_WINDOW(QX_NodeFriendFight, "", [](smoke::Context&) -> kite::Node* {
    return QX_NodeFriendFight::create(aFriend().get());
});
QX_SMOKE_WINDOW(QX_NodeFriendInvite, "candidate", [](smoke::Context&) -> kite::Node* {
    return QX_NodeFriendInvite::create(aFriend().get());
});
QX_SMOKE_WINDOW(QX_NodeFriendInvite, "request", [](smoke::Context&) -> kite::Node* {
    QX_NodeFriendInvite* row = QX_NodeFriendInvite::create(aFriend().get());
    if (row != nullptr) row->setMode(2);
    return row;
});
QX_SMOKE_WINDOW(QX_LayerFriendFightResult, "won", [](smoke::Context&) -> kite::Node* {
    return QX_LayerFriendFightResult::create(true, 30, 5);
});
QX_SMOKE_WINDOW(QX_LayerFriendFightResult, "lost", [](smoke::Context&) -> kite::Node* {
    return QX_LayerFriendFightResult::create(false, 10, 1);
});
