/*
 * Reads a friend request in its own field order: the logout time comes second and no location
 * follows, so the inherited readers do not fit.
 */
#include "QX_DataMsgFriend.h"

#include "QX_FriendWireReader.h"

bool QX_DataMsgFriend::read(QX_MsgBuffer* b) {
    QX_FriendWireReader r(b);
    unsigned int u32 = 0;
    unsigned char u8 = 0;
    unsigned long long u64 = 0;
    if (r.u32(u32)) setRoleID(u32);
    if (r.u32(u32)) setLogoutTime(u32);
    if (r.u8(u8)) setIsMale(u8 != 0);
    if (r.u8(u8)) setLevel(u8);
    if (r.u8(u8)) setTitle(u8);
    r.str(name);
    if (r.u64(u64)) setFightPower(u64);
    if (r.u32(u32)) setHead(u32);
    return r.whole();
}
