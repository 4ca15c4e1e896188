// One row of the fight-power bonus table (config/card_buff.xml).
#pragma once

#include "kite/base/Object.h"

// Pairs a fight power with an added power, both zero until their setters run; the virtual
// accessors let a subclass replace them.
class QX_FightDataCover : public kite::Object {
public:
    virtual int getFightPower() const { return fightPower_; }
    virtual void setFightPower(int v) { fightPower_ = v; }
    virtual int getAddPower() const { return addPower_; }
    virtual void setAddPower(int v) { addPower_ = v; }

private:
    int fightPower_ = 0;
    int addPower_ = 0;
};
