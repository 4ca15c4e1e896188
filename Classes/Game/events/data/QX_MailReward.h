// The item-and-pet reward block that several replies carry (the login rewards
// 10140, the daily gifts 11008, the melee fight): u16 n x QX_ID_NUM (items),
// then u16 m x QX_ID_NUM (pets).
//
// The counts are the server's: reading stops at the first entry not read
// whole (the entries before it stay) and answers false; nothing unread is used.
#pragma once

#include "QX_ServerData.h"
#include "kite/base/ObjectArray.h"

class QX_MailReward : public QX_ServerData {
public:
    KITE_CREATE(QX_MailReward)
    bool init() { return true; }
    QX_MailReward();

    // Replaces the entries by the block at the buffer's cursor; false when it is cut short.
    bool read(QX_MsgBuffer* buffer) override;

    // The QX_ID_NUM entries, in wire order.
    virtual kite::ObjectArray* getItemList() const { return items_.get(); }
    virtual kite::ObjectArray* getPetList() const { return pets_.get(); }

    // A new (autoreleased) array of RewardTempleteValue: the items as type 1,
    // then the pets as type 2, value id = template id, number = count.
    kite::ObjectArray* converIDNUM2RewardTempleteValue() const;

private:
    static bool readEntries(QX_MsgBuffer* buffer, kite::ObjectArray* out, const char* what);

    kite::RefPtr<kite::ObjectArray> items_;
    kite::RefPtr<kite::ObjectArray> pets_;
};
