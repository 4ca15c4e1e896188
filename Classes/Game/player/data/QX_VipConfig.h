// One row of the VIP table (config/vip_limit.xml): the daily purchase limits
// and other allowances of one VIP level. Row i is VIP level i.
#pragma once

#include "kite/base/Object.h"

// Plain value holder without checks: a setter stores what it is given, and a field that is never
// set reads as 0, which callers cannot tell from a limit of zero.
class QX_VipConfig : public kite::Object {
public:
    // The level is stored like any other field; nothing in this class ties it to the row's place
    // in the table.
    virtual short getlevel() const { return level_; }
    virtual void setlevel(short v) { level_ = v; }
    virtual int getEnergyBuyLimit() const { return energyBuyLimit_; }
    virtual void setEnergyBuyLimit(int v) { energyBuyLimit_ = v; }
    virtual int getDiscoveryLimit() const { return discoveryLimit_; }
    virtual void setDiscoveryLimit(int v) { discoveryLimit_ = v; }
    virtual int getPvpLimit() const { return pvpLimit_; }
    virtual void setPvpLimit(int v) { pvpLimit_ = v; }
    virtual int getCoinBuyLimit() const { return coinBuyLimit_; }
    virtual void setCoinBuyLimit(int v) { coinBuyLimit_ = v; }
    // The one 64-bit value of the row; keeping it in an int would cut large amounts.
    virtual long long getLvuppay() const { return lvuppay_; }
    virtual void setLvuppay(long long v) { lvuppay_ = v; }
    virtual int getMaxFriendNum() const { return maxFriendNum_; }
    virtual void setMaxFriendNum(int v) { maxFriendNum_ = v; }
    virtual int getRuleFightBuyLimit() const { return ruleFightBuyLimit_; }
    virtual void setRuleFightBuyLimit(int v) { ruleFightBuyLimit_ = v; }
    virtual int getMoneyDungeon() const { return moneyDungeon_; }
    virtual void setMoneyDungeon(int v) { moneyDungeon_ = v; }

private:
    short level_ = 0;
    int energyBuyLimit_ = 0;
    int discoveryLimit_ = 0;
    int pvpLimit_ = 0;
    int coinBuyLimit_ = 0;
    long long lvuppay_ = 0;
    int maxFriendNum_ = 0;
    int ruleFightBuyLimit_ = 0;
    int moneyDungeon_ = 0;
};
