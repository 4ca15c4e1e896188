// The common reward list of a reply: a 16-bit count n, then n entries of an
// 8-bit kind and a 32-bit value.
//
//  - Kinds 1 to 5 are the currencies and experiences, shown as the fixed item
//    templates 30007 (coins), 30008 (gems), 30006 (reputation), 30005 (role
//    experience) and 21104 (pet experience), the value being the count.
//  - Kind 6 is an item and kind 7 a pet: the template id is the value's upper
//    16 bits and the count its lower 16 bits.
//  - Any other kind logs "unkown reward type:%d" and fails the read (whether
//    its value follows or not), so create() gives null.
//
// The count is the server's: a known entry cut short ends the list (the
// entries before it are kept) with one log line.
#pragma once

#include "QX_ServerData.h"

class QX_MsgBuffer;
class RewardTempleteValue;
namespace kite {
class ObjectArray;
}

class QX_ParsingReward : public QX_ServerData {
public:
    // A reader that has read the list from the buffer's cursor on (init). Null
    // when the read failed: an unknown kind or a null buffer.
    static QX_ParsingReward* create(QX_MsgBuffer* buffer) { return kite::createAutoreleased<QX_ParsingReward>(buffer); }
    // Reads the list (read).
    virtual bool init(QX_MsgBuffer* buffer);
    // Removes every message box first (the reply's waiting indicator), then
    // reads the list: a count that cannot be read or is 0 leaves the list as it
    // was; otherwise the list is emptied and filled in the reply's order.
    bool read(QX_MsgBuffer* buffer) override;

    // The list of RewardTempleteValue, in the reply's order.
    kite::ObjectArray* getRewardArray() const { return rewards_.get(); }

    // Fills one reward from a kind and a value; false for an unknown kind (the
    // reward is left as it was; nothing is logged here).
    static bool decodeEntry(unsigned char kind, unsigned int value, RewardTempleteValue* out);

    static constexpr unsigned short kCoinItem = 30007;
    static constexpr unsigned short kGemItem = 30008;
    static constexpr unsigned short kReputationItem = 30006;
    static constexpr unsigned short kRoleExpItem = 30005;
    static constexpr unsigned short kPetExpItem = 21104;

private:
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);
    QX_ParsingReward();

    kite::RefPtr<kite::ObjectArray> rewards_;
};
