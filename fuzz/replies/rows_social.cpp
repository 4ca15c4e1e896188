// Reply rows of the social data: the chat manager (its six ids; the player's
// own name and role id set, so the own-line and private-line paths are
// reachable, the cache file landing in the fuzz target's writable folder) and
// the friend manager (its nineteen ids; two friends held, the first the one
// last challenged, so the friendly fight starts its battle, played to its end)
// and the mail manager (below).
#include <cstring>

#include "BattleClock.h"
#include "QX_ChatDataMgr.h"
#include "QX_DataFriend.h"
#include "QX_FriendMgr.h"
#include "QX_LayerChatBoard.h"
#include "QX_LayerChatList.h"
#include "QX_LayerChatMain.h"
#include "QX_MailData.h"
#include "QX_MsgBuffer.h"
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

// The mail manager (its ten ids): a system mail with an attachment, a
// personal mail pending and two arena reports held, the first with the
// player named first, so the claim, delete and replay paths are reachable.
namespace {

void writeStr(QX_MsgBuffer& b, const char* s) { b.Write(s, static_cast<unsigned int>(std::strlen(s))); }

void mail(replyfuzz::Context&) {
    QX_RoleData::getInstance()->setName("me");
    QX_MailData* m = QX_MailData::getInstance();
    QX_MsgBuffer mails;
    mails.writeU16(1);
    mails.WriteUINT64(0x10);
    mails.writeU8(2);
    mails.writeU32(0);
    writeStr(mails, "");
    writeStr(mails, "gift");
    mails.writeU32(1000);
    mails.writeU16(0);
    mails.writeU16(0);
    mails.writeU16(1);
    for (int list = 0; list < 2; ++list) {
        mails.writeU16(1);
        mails.writeU16(3);
        mails.writeU32(2);
    }
    m->getTable(kmMailsTableSystem)->insert(&mails);
    QX_MsgBuffer reports;
    reports.writeU16(2);
    for (unsigned char flags : {0xD0, 0x20}) {
        reports.WriteUINT64(0x70 + flags);
        reports.writeU8(flags);
        writeStr(reports, "rival");
        reports.writeU32(9);
        reports.writeU32(1000);
        reports.writeU16(3);
        reports.writeU32(4);
    }
    m->getTable(kmMailsTableArena)->insertHist(&reports);
    // The first report is pending (a replay asked for it); a claim or delete reply removes it.
    QX_MailData::sendhist_replay(static_cast<unsigned char>(kmMailsTableArena), 0x70ULL + 0xD0);
}

}  // namespace

QX_REPLY_FUZZ_ROW(12603, "chat button", chatButton);
QX_REPLY_FUZZ_ROW(12602, "chat window", chatWindowRow);
QX_REPLY_FUZZ_ROW(12603, "chat window", chatWindowRow);
QX_REPLY_FUZZ_ROW(12611, "chat window", chatWindowRow);
QX_REPLY_FUZZ_ROW(10443, "chat window after a touch", chatWindowTeam);
QX_REPLY_FUZZ_ROW(12615, "chat action board", chatBoard);
QX_REPLY_FUZZ_ROW(11402, "mail manager", mail);
QX_REPLY_FUZZ_ROW(11407, "mail manager", mail);
QX_REPLY_FUZZ_ROW(11409, "mail manager", mail);
QX_REPLY_FUZZ_ROW(11411, "mail manager", mail);
QX_REPLY_FUZZ_ROW(11421, "mail manager", mail);
QX_REPLY_FUZZ_ROW(11502, "mail manager", mail);
QX_REPLY_FUZZ_ROW(11511, "mail manager", mail);
QX_REPLY_FUZZ_ROW(11521, "mail manager", mail).runClock(replyfuzz::kBattleClock, replyfuzz::battleEnded);
QX_REPLY_FUZZ_ROW(11531, "mail manager", mail);
QX_REPLY_FUZZ_ROW(11748, "mail manager", mail);
