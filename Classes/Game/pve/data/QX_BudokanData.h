// The crystal tower's record (reply 11302): the floor the player stands on,
// the two bought bonuses in percent, the id of the current floor in the
// tower's table, the tries left today, the open flag with the server time at
// which it flips, the bonuses bought today with coins and with gems, and the
// highest floor reached. All 0 after construction.
#pragma once

#include "QX_ServerData.h"

class QX_BudokanData : public QX_ServerData {
public:
    static constexpr unsigned int kWireSize = 18;

    // {u16 floor number, u16 attack bonus, u16 hp bonus, u16 floor id, u8 tries,
    // u8 open, u32 change time, u8 coin buys, u8 gem buys, u16 highest}; false
    // (nothing changed) when cut.
    bool read(QX_MsgBuffer* buffer) override;

    virtual unsigned short getFloorNumber() const { return floorNumber_; }
    virtual void setFloorNumber(unsigned short v) { floorNumber_ = v; }
    virtual unsigned short getAttackBonus() const { return attackBonus_; }
    virtual void setAttackBonus(unsigned short v) { attackBonus_ = v; }
    virtual unsigned short getHpBonus() const { return hpBonus_; }
    virtual void setHpBonus(unsigned short v) { hpBonus_ = v; }
    virtual unsigned short getFloorID() const { return floorId_; }
    virtual void setFloorID(unsigned short v) { floorId_ = v; }
    virtual unsigned char getChallengeTimes() const { return tries_; }
    virtual void setChallengeTimes(unsigned char v) { tries_ = v; }
    virtual unsigned char getOpen() const { return open_; }
    virtual void setOpen(unsigned char v) { open_ = v; }
    virtual unsigned int getChangeTime() const { return changeTime_; }
    virtual void setChangeTime(unsigned int v) { changeTime_ = v; }
    virtual unsigned char getCoinBuys() const { return coinBuys_; }
    virtual void setCoinBuys(unsigned char v) { coinBuys_ = v; }
    virtual unsigned char getGemBuys() const { return gemBuys_; }
    virtual void setGemBuys(unsigned char v) { gemBuys_ = v; }
    virtual unsigned short getHighestFloor() const { return highest_; }
    virtual void setHighestFloor(unsigned short v) { highest_ = v; }

private:
    unsigned short floorNumber_ = 0;
    unsigned short attackBonus_ = 0;
    unsigned short hpBonus_ = 0;
    unsigned short floorId_ = 0;
    unsigned char tries_ = 0;
    unsigned char open_ = 0;
    unsigned int changeTime_ = 0;
    unsigned char coinBuys_ = 0;
    unsigned char gemBuys_ = 0;
    unsigned short highest_ = 0;
};
