// The item-and-pet reward block that several replies carry (the login rewards
// 10140, the melee fight): u16 n x {u16 item template id, u32 count}, then
// u16 m x {u16 pet template id, u32 count}.
//
// The counts are the server's: reading stops at the first entry not read
// whole (the entries before it stay) and answers false; nothing unread is used.
#pragma once

#include <utility>
#include <vector>

#include "QX_ServerData.h"

namespace kite {
class ObjectArray;
}

class QX_MailReward : public QX_ServerData {
public:
    KITE_CREATE(QX_MailReward)
    bool init() { return true; }

    // Replaces the entries by the block at the buffer's cursor; false when it is cut short.
    bool read(QX_MsgBuffer* buffer) override;

    // A new (autoreleased) array of RewardTempleteValue: the items as type 1,
    // then the pets as type 2, value id = template id, number = count.
    kite::ObjectArray* converIDNUM2RewardTempleteValue() const;

    typedef std::vector<std::pair<unsigned short, unsigned int>> Entries;
    const Entries& getItems() const { return items_; }
    const Entries& getPets() const { return pets_; }

private:
    static bool readEntries(QX_MsgBuffer* buffer, Entries& out);

    Entries items_;
    Entries pets_;
};
