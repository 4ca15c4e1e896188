// Reply rows of the social data: the chat manager (its six ids; the player's
// own name and role id set, so the own-line and private-line paths are
// reachable, the cache file landing in the fuzz target's writable folder) and
// the friend manager (its nineteen ids; two friends held, the first the one
// last challenged, so the friendly fight starts its battle, played to its end).
#include "BattleClock.h"
#include "QX_ChatDataMgr.h"
#include "QX_DataFriend.h"
#include "QX_FriendMgr.h"
#include "QX_RoleData.h"
#include "ReplyTable.h"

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
