// Reply rows of the social data: the chat manager (its six ids; the player's
// own name and role id set, so the own-line and private-line paths are
// reachable, the cache file landing in the fuzz target's writable folder) and
// the friend manager (its nineteen ids; two friends held, the first the one
// last challenged, so the friendly fight starts its battle, played to its end).
#include "BattleClock.h"
#include "QX_ChatDataMgr.h"
#include "QX_DataFriend.h"
#include "QX_FriendMgr.h"
#include "QX_LayerChatBoard.h"
#include "QX_LayerChatList.h"
#include "QX_LayerChatMain.h"
#include "QX_RoleData.h"
#include "ReplyTable.h"
#include "kite/scene/Scene.h"

namespace {

void chat(replyfuzz::Context&) {
    QX_RoleData::getInstance()->setUID(4242);
    QX_RoleData::getInstance()->setName("me");
    QX_ChatDataMgr::getInstance()->throwIntoBlackOder(7);
}

void friends(replyfuzz::Context&) {
    QX_FriendMgr* mgr = QX_FriendMgr::getInstance();
    for (unsigned int role : {1u, 2u}) {
        QX_DataFriend* f = new QX_DataFriend(role, true);
        mgr->addFriend(f);
        f->release();
    }
    mgr->setFightRoleID(1);
    mgr->setFightTimes(1);
}

}  // namespace

QX_REPLY_FUZZ_ROW(12602, "chat manager", chat);
QX_REPLY_FUZZ_ROW(12603, "chat manager", chat);
QX_REPLY_FUZZ_ROW(12607, "chat manager", chat);
QX_REPLY_FUZZ_ROW(12609, "chat manager", chat);
QX_REPLY_FUZZ_ROW(12611, "chat manager", chat);
QX_REPLY_FUZZ_ROW(12613, "chat manager", chat);

QX_REPLY_FUZZ_ROW(11702, "friend manager", friends);
QX_REPLY_FUZZ_ROW(11705, "friend manager", friends).runClock(replyfuzz::kBattleClock, replyfuzz::battleEnded);
QX_REPLY_FUZZ_ROW(11707, "friend manager", friends);
QX_REPLY_FUZZ_ROW(11709, "friend manager", friends);
QX_REPLY_FUZZ_ROW(11712, "friend manager", friends);
QX_REPLY_FUZZ_ROW(11713, "friend manager", friends);
QX_REPLY_FUZZ_ROW(11715, "friend manager", friends);
QX_REPLY_FUZZ_ROW(11717, "friend manager", friends);
QX_REPLY_FUZZ_ROW(11721, "friend manager", friends);
QX_REPLY_FUZZ_ROW(11731, "friend manager", friends);
QX_REPLY_FUZZ_ROW(11732, "friend manager", friends);
QX_REPLY_FUZZ_ROW(11740, "friend manager", friends);
QX_REPLY_FUZZ_ROW(11742, "friend manager", friends);
QX_REPLY_FUZZ_ROW(11743, "friend manager", friends);
QX_REPLY_FUZZ_ROW(11745, "friend manager", friends);
QX_REPLY_FUZZ_ROW(11746, "friend manager", friends);
QX_REPLY_FUZZ_ROW(20230, "friend manager", friends);
QX_REPLY_FUZZ_ROW(20231, "friend manager", friends);
QX_REPLY_FUZZ_ROW(20232, "friend manager", friends);

// The chat windows: the button on the scene (its push), the chat window (its
// three ids, and 10443 after the touch that asks for another player's team)
// and the action board inside it (the report's reply).
namespace {

QX_LayerChatList* chatWindow(replyfuzz::Context& c) {
    chat(c);
    QX_LayerChatList* list = QX_LayerChatList::create();
    if (list != nullptr) c.scene()->addChild(c.hold(list), QX_LayerChatList::kZ, QX_LayerChatList::kTag);
    return list;
}

void chatButton(replyfuzz::Context& c) {
    chat(c);
    if (QX_LayerChatMain* button = QX_LayerChatMain::create()) {
        c.scene()->addChild(c.hold(button), QX_LayerChatMain::kZ, QX_LayerChatMain::kTag);
    }
}

void chatWindowRow(replyfuzz::Context& c) { chatWindow(c); }

void chatWindowTeam(replyfuzz::Context& c) {
    if (QX_LayerChatList* list = chatWindow(c)) list->sendpet_view_other_dtl(7, 0);
}

void chatBoard(replyfuzz::Context& c) {
    QX_LayerChatList* list = chatWindow(c);
    if (list == nullptr) return;
    if (QX_LayerChatBoard* board = QX_LayerChatBoard::create("other", 7)) list->addChild(c.hold(board));
}

}  // namespace

QX_REPLY_FUZZ_ROW(12603, "chat button", chatButton);
QX_REPLY_FUZZ_ROW(12602, "chat window", chatWindowRow);
QX_REPLY_FUZZ_ROW(12603, "chat window", chatWindowRow);
QX_REPLY_FUZZ_ROW(12611, "chat window", chatWindowRow);
QX_REPLY_FUZZ_ROW(10443, "chat window after a touch", chatWindowTeam);
QX_REPLY_FUZZ_ROW(12615, "chat action board", chatBoard);
