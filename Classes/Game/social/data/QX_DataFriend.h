// One friend (or one incoming friend request) of the friend manager.
#pragma once

#include "kite/base/Object.h"

class QX_DataFriend : public kite::Object {
public:
    explicit QX_DataFriend(unsigned int roleId = 0, bool canGiveEnergy = false)
        : roleId_(roleId), canGiveEnergy_(canGiveEnergy) {}
    unsigned int getRoleID() const { return roleId_; }
    // Whether energy can be given to this friend today.
    bool getCanGiveEnergy() const { return canGiveEnergy_; }
    void setCanGiveEnergy(bool can) { canGiveEnergy_ = can; }

private:
    unsigned int roleId_;
    bool canGiveEnergy_;
};
