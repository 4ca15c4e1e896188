// One meal-time energy window of the day (0 morning, 1 noon, 2 evening):
// open while start <= server time < end; is get 1 claimable, 2 claimed (any
// other value counts as used).
#pragma once

#include "kite/base/Object.h"

class QX_MoneyEventEnergy : public kite::Object {
public:
    virtual int getStartTime() const { return startTime_; }
    virtual void setStartTime(int seconds) { startTime_ = seconds; }
    virtual int getEnTime() const { return endTime_; }
    virtual void setEnTime(int seconds) { endTime_ = seconds; }
    virtual unsigned char getEnergy() const { return energy_; }
    virtual void setEnergy(unsigned char v) { energy_ = v; }
    virtual unsigned char getIsGet() const { return isGet_; }
    virtual void setIsGet(unsigned char v) { isGet_ = v; }
    virtual unsigned char getEnergyMin() const { return energyMin_; }
    virtual void setEnergyMin(unsigned char v) { energyMin_ = v; }
    // Tenths of a point per tap.
    virtual unsigned char getOneClickGet() const { return oneClickGet_; }
    virtual void setOneClickGet(unsigned char v) { oneClickGet_ = v; }
    virtual unsigned char getClickSeconds() const { return clickSeconds_; }
    virtual void setClickSeconds(unsigned char v) { clickSeconds_ = v; }

private:
    int startTime_ = 0;
    int endTime_ = 0;
    unsigned char energy_ = 0;
    unsigned char isGet_ = 0;
    unsigned char energyMin_ = 0;
    unsigned char oneClickGet_ = 0;
    unsigned char clickSeconds_ = 0;
};
