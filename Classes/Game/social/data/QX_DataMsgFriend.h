// A friend request addressed to the player: the requester as a friend record,
// read from u32 role, u32 logout, u8 male, u8 level, u8 title, str name,
// u64 power, u32 head (each field stored only when read).
#pragma once

#include "QX_DataFriend.h"

class QX_DataMsgFriend : public QX_DataFriend {
public:
    QX_DataMsgFriend() = default;
    // True when the record was there whole.
    virtual bool read(QX_MsgBuffer* b);
};
