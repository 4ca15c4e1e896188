#include "QX_DataFriend.h"

#include "QX_ClientSocket.h"
#include "QX_FriendWireReader.h"

namespace {

bool inside(unsigned int begin, unsigned int end) {
    if (begin >= end) return false;
    const unsigned int now = QX_ClientSocket::getInstance()->getServerTime();
    return begin < now && now < end;
}

}  // namespace

bool QX_DataFriend::getCanGold() const { return inside(beginGold_, endGold_); }

bool QX_DataFriend::getCanBadge() const { return inside(beginBadge_, endBadge_); }

bool QX_DataFriend::readShort(QX_MsgBuffer* b) {
    QX_FriendWireReader r(b);
    unsigned int u32 = 0;
    unsigned char u8 = 0;
    unsigned long long u64 = 0;
    std::string text;
    if (r.u32(u32)) setRoleID(u32);
    if (r.u8(u8)) setIsMale(u8 != 0);
    if (r.u8(u8)) setLevel(u8);
    if (r.u8(u8)) setTitle(u8);
    if (r.str(text)) name = text;
    if (r.u64(u64)) setFightPower(u64);
    if (r.u32(u32)) setLogoutTime(u32);
    return r.whole();
}

bool QX_DataFriend::readCandidate(QX_MsgBuffer* b) {
    if (!readShort(b)) return false;
    QX_FriendWireReader r(b);
    unsigned int u32 = 0;
    unsigned char u8 = 0;
    std::string text;
    if (r.str(text)) setLocation(text);
    if (r.u32(u32)) setHead(u32);
    if (r.u8(u8)) setCanAdd(u8);
    return r.whole();
}

bool QX_DataFriend::readFull(QX_MsgBuffer* b) {
    if (!readShort(b)) return false;
    QX_FriendWireReader r(b);
    unsigned int u32 = 0;
    unsigned short u16 = 0;
    unsigned char u8 = 0;
    std::string text;
    if (r.str(text)) setLocation(text);
    if (r.u32(u32)) setHead(u32);
    if (r.u32(u32)) setMatingCoolSecond(u32);
    if (r.u32(u32)) setMonsterTID(static_cast<unsigned short>(u32 & 0xFFFF));
    if (r.u16(u16)) setRank(u16);
    if (r.u8(u8)) setCanGiveEnergy(u8 != 0);
    if (r.u8(u8)) setCanSendEnergy(u8);
    if (r.u32(u32)) setSendTime(u32);
    if (r.u32(u32)) setBeginGold(u32);
    if (r.u32(u32)) setEndGold(u32);
    if (r.u32(u32)) setBeginBadge(u32);
    if (r.u32(u32)) setEndBadge(u32);
    if (r.u8(u8)) setCanFight(u8 == 0);
    return r.whole();
}
