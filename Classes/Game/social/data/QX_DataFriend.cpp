/*
 * Decodes friend records from a message buffer and tells whether the gold and badge windows are
 * open on the server clock. A full record is first tried in one pass over the raw bytes; if it is
 * not there whole, the same bytes are read again field by field, which keeps the fields before the
 * cut. The short reader is also the first part of that fallback and of the candidate form, and
 * both carry on from the read position it leaves.
 */
#include "QX_DataFriend.h"

#include "QX_ClientSocket.h"
#include "QX_FriendWireReader.h"

namespace {

bool inside(unsigned int begin, unsigned int end) {
    // An empty or reversed window is refused before the clock is asked, so a new record with 0 and
    // 0 is closed. With begin 100 and end 200 the window is open from 101 to 199.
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
    // The reader below starts out unfailed, so without this return it would take the location from
    // the bytes of the field that was cut.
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

namespace {

unsigned int be16(const unsigned char* p) { return static_cast<unsigned int>(p[0]) << 8 | p[1]; }
unsigned int be32(const unsigned char* p) {
    return static_cast<unsigned int>(p[0]) << 24 | static_cast<unsigned int>(p[1]) << 16 |
           static_cast<unsigned int>(p[2]) << 8 | p[3];
}
unsigned long long be64(const unsigned char* p) {
    return static_cast<unsigned long long>(be32(p)) << 32 | be32(p + 4);
}

}  // namespace

bool QX_DataFriend::readFullWhole(QX_MsgBuffer* b) {
    // The whole record is there: 7 bytes, the name, 12 bytes, the location, 37 bytes.
    const size_t left = b->remaining();
    const unsigned char* p = b->data() + b->getReadPos();
    // A length is read only once its two bytes are known to be there: 9 is the 7 fixed bytes plus
    // the name's length, and 14 covers the 12 bytes after the name plus the location's length.
    // With both texts empty a whole record is 60 bytes.
    if (left < 9) return false;
    const size_t nameLength = be16(p + 7);
    if (left < 9 + nameLength + 14) return false;
    const unsigned char* q = p + 9 + nameLength + 12;
    const size_t locationLength = be16(q);
    const size_t size = 9 + nameLength + 14 + locationLength + 37;
    if (left < size) return false;
    roleId_ = be32(p);
    isMale_ = p[4] != 0;
    level_ = p[5];
    title_ = p[6];
    if (nameLength) name.assign(reinterpret_cast<const char*>(p + 9), nameLength);
    const unsigned char* r = p + 9 + nameLength;
    fightPower_ = be64(r);
    logoutTime_ = be32(r + 8);
    if (locationLength) location_.assign(reinterpret_cast<const char*>(q + 2), locationLength);
    r = q + 2 + locationLength;
    head_ = be32(r);
    matingCoolSecond_ = be32(r + 4);
    monsterTid_ = static_cast<unsigned short>(be32(r + 8) & 0xFFFF);
    rank_ = static_cast<unsigned short>(be16(r + 12));
    canGiveEnergy_ = r[14] != 0;
    canSendEnergy_ = r[15];
    sendTime_ = be32(r + 16);
    beginGold_ = be32(r + 20);
    endGold_ = be32(r + 24);
    beginBadge_ = be32(r + 28);
    endBadge_ = be32(r + 32);
    canFight_ = r[36] == 0;
    b->setReadPos(b->getReadPos() + static_cast<unsigned int>(size));
    return true;
}

bool QX_DataFriend::readFull(QX_MsgBuffer* b) {
    if (b == nullptr) return false;
    // A failed attempt has stored nothing and not moved the read position, so the fallback starts
    // at the record's first byte. A field added to the form has to go into both paths and into the
    // byte counts.
    if (readFullWhole(b)) return true;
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
