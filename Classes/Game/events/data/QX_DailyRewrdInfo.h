// One kind of daily gift (online time, level, login days): the player's
// current value of that kind when the list arrived and the kind's gifts.
// On the wire: u8 type, u32 now value, u16 k x QX_DailyRewrd; each gift is
// made fresh, read, given the kind's type and value and appended (the list is
// not emptied: a kind is always read into a new record). The list ends at the
// first gift not read whole (logged).
//
// The extra count of the constructor and setEnableCount adds to the claimable
// count (0 for a kind read from the wire); the entrances' tests set it.
#pragma once

#include "QX_ServerData.h"
#include "kite/base/ObjectArray.h"

class QX_DailyRewrd;

class QX_DailyRewrdInfo : public QX_ServerData {
public:
    KITE_CREATE(QX_DailyRewrdInfo)
    bool init() { return true; }
    explicit QX_DailyRewrdInfo(int enableCount = 0);

    // False when cut short (the gifts read whole stay).
    bool read(QX_MsgBuffer* buffer) override;

    virtual unsigned char getType() const { return type_; }
    virtual void setType(unsigned char type) { type_ = type; }
    virtual unsigned int getNowValue() const { return nowValue_; }
    virtual void setNowValue(unsigned int value) { nowValue_ = value; }
    // The QX_DailyRewrd list, never null.
    virtual kite::ObjectArray* getInfo() const { return info_.get(); }
    // Null keeps the current list.
    virtual void setInfo(kite::ObjectArray* list);

    // The first gift in list order whose need value is v, or null.
    QX_DailyRewrd* getRewardByNeedValue(int v) const;
    // The gifts not taken yet.
    int getUnGetCount() const;
    // The gifts claimable now, plus the extra count.
    int getEnableCount() const;
    void setEnableCount(int count) { extraCount_ = count; }

private:
    unsigned char type_ = 0;
    unsigned int nowValue_ = 0;
    kite::RefPtr<kite::ObjectArray> info_;
    int extraCount_;
};
