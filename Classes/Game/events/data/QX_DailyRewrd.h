// One daily gift: the value to reach (seconds online for the online-time kind,
// the role level for the level kind, consecutive login days for the login
// kind), whether it was taken, and its reward block. Its kind's type and
// current value are copied in when the kind is read (they are not on the wire
// of a single gift), and the level kind's value follows the level push.
// On the wire: u32 need value, u8 taken (non-zero = taken), QX_MailReward.
//
// Claimable now (getEnable): never once taken; online time: the kind's value
// plus the seconds of server clock since the gift list arrived reaches the
// need (the gift ripens with the clock); login days: the value equals the
// need exactly; any other kind: the value reaches the need.
//
// The login time is one for the whole program: the server clock when the
// first gift list since the gifts' interface was built arrived. While the
// server clock is still 0 it stays unknown and is taken at the first known
// clock; unknown counts no elapsed time, and a clock stepped back behind it
// counts none either (the difference is never wrapped).
#pragma once

#include "QX_MailReward.h"
#include "QX_ServerData.h"

class QX_DailyRewrd : public QX_ServerData {
public:
    KITE_CREATE(QX_DailyRewrd)
    bool init() { return true; }
    QX_DailyRewrd();

    // The need value, the taken flag and the block; false when cut short.
    bool read(QX_MsgBuffer* buffer) override;

    virtual unsigned int getNeedValue() const { return needValue_; }
    virtual bool getIsGet() const { return isGet_; }
    virtual void setIsGet(bool taken) { isGet_ = taken; }
    virtual QX_MailReward* getMailRewards() const { return rewards_.get(); }
    virtual unsigned char getType() const { return type_; }
    virtual unsigned int getNowValue() const { return nowValue_; }
    virtual void setNowValue(unsigned int value) { nowValue_ = value; }

    void setType(unsigned char type) { type_ = type; }
    void setNeedValue(unsigned int need) { needValue_ = need; }

    bool getEnable() const;

    // ---- The login time of the online-time gifts.
    // Forgets it (a new gifts interface).
    static void resetLoginTime();
    // The gift list has arrived: the login time is the server clock now, or
    // the first known clock when it is still 0.
    static void markLoginTime();
    // Whether a gift list has arrived since the reset (its time may still be unknown).
    static bool isLoginTimeMarked() { return loginMarked_; }
    // The login time (0 while unknown).
    static unsigned int getLoginTime();
    // Seconds of server clock since the login time; 0 while either is unknown or the clock is behind it.
    static unsigned int elapsedSinceLogin();

private:
    static unsigned int serverTime();

    unsigned int needValue_ = 0;
    bool isGet_ = false;
    kite::RefPtr<QX_MailReward> rewards_;
    unsigned char type_ = 0;
    unsigned int nowValue_ = 0;

    static bool loginMarked_;
    static bool loginKnown_;
    static unsigned int loginTime_;
};
