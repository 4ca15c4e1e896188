// One adventure's reward (the body of 10502 after its result 1): u16 n x
// {u16 item template id, u32 number}, u32 role experience, u32 (not used),
// u32 coins, u8 critical multiplier.
//
// The drops are RewardTempleteValue of type 1 in reply order. The server's
// count sizes nothing: the drops end at the first entry not read whole (the
// ones before stay, the fields after them read 0), and a field after the drops
// that is not there whole reads 0 with the ones after it; read() then answers
// false and logs once.
#pragma once

#include "QX_ServerData.h"
#include "kite/base/ObjectArray.h"

class QX_FishingRewardData : public QX_ServerData {
public:
    KITE_CREATE(QX_FishingRewardData)
    QX_FishingRewardData();
    bool init() { return true; }

    bool read(QX_MsgBuffer* buffer) override;

    unsigned int getRoleExp() const { return roleExp_; }
    void setRoleExp(unsigned int value) { roleExp_ = value; }
    unsigned int getCoins() const { return coins_; }
    void setCoins(unsigned int value) { coins_ = value; }
    unsigned char getCrit() const { return crit_; }
    void setCrit(unsigned char value) { crit_ = value; }
    // The drops (RewardTempleteValue), owned by the record.
    kite::ObjectArray* getDrops() const { return drops_.get(); }
    // Appends a drop of type 1.
    void addDrop(unsigned short itemId, unsigned int number);

private:
    unsigned int roleExp_ = 0;
    unsigned int coins_ = 0;
    unsigned char crit_ = 0;
    kite::RefPtr<kite::ObjectArray> drops_;
};
