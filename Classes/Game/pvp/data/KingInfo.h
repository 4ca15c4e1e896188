// The king raid's state: four boss slots and four state slots (filled from
// slot 0 in the server's order), the player's last result, and the open flag,
// opening, end and revive times (all 0 / false at first).
//
// A list may name more than four bosses: the first four are kept and the rest
// are read and dropped, so what follows the list is read where it is. A list
// ends at the first entry not read whole (logged); a slot not filled keeps boss
// id 0, which no lookup finds.
#pragma once

#include "KingBossInfo.h"
#include "KingBossState.h"
#include "KingResult.h"
#include "kite/base/Object.h"

class QX_MsgBuffer;

class KingInfo : public kite::Object {
public:
    static constexpr int kSlots = 4;

    // u16 n and n entries: the first four into slots 0 on (the slots past n keep theirs).
    // False when the list was cut (the entries read whole are kept).
    bool setBossInfo(QX_MsgBuffer* b);
    bool setBossState(QX_MsgBuffer* b);
    bool setResult(QX_MsgBuffer* b) { return result_.read(b); }

    // The first slot of boss id 1 to 4, or null.
    const KingBossInfo* getBossInfoByID(int id) const;
    KingBossState* getBossStateByID(int id);
    // Sets the current hit points of the first state slot of boss id 1 to 4.
    void setBossHP(int id, unsigned long long hp);

    const KingResult& getResult() const { return result_; }

    virtual bool getIsOpen() const { return isOpen_; }
    virtual void setIsOpen(bool v) { isOpen_ = v; }
    virtual unsigned int getOpenTime() const { return openTime_; }
    virtual void setOpenTime(unsigned int v) { openTime_ = v; }
    virtual unsigned int getEndTime() const { return endTime_; }
    virtual void setEndTime(unsigned int v) { endTime_ = v; }
    virtual unsigned int getRebornTime() const { return rebornTime_; }
    virtual void setRebornTime(unsigned int v) { rebornTime_ = v; }

private:
    KingBossInfo infos_[kSlots];
    KingBossState states_[kSlots];
    KingResult result_;
    bool isOpen_ = false;
    unsigned int openTime_ = 0;
    unsigned int endTime_ = 0;
    unsigned int rebornTime_ = 0;
};
