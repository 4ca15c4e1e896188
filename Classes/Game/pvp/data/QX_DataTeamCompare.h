// Another player's formation as the team view reply 10420 gave it: the role
// and its pets (quality, level and type id each).
#pragma once

#include <string>

#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"

class QX_PetData;

class QX_DataTeamCompare : public kite::Object {
public:
    QX_DataTeamCompare() : pets_(kite::ObjectArray::create()) {}

    unsigned int getRoleID() const { return roleId_; }
    void setRoleID(unsigned int v) { roleId_ = v; }
    const char* getRoleName() const { return name_.c_str(); }
    void setRoleName(const char* v) { name_ = v ? v : ""; }
    unsigned short getRoleLevel() const { return level_; }
    void setRoleLevel(unsigned short v) { level_ = v; }
    unsigned long long getRoleFightPower() const { return fightPower_; }
    void setRoleFightPower(unsigned long long v) { fightPower_ = v; }
    // The pets (QX_PetData), in reply order.
    kite::ObjectArray* getPetArray() const { return pets_.get(); }

private:
    unsigned int roleId_ = 0;
    std::string name_;
    unsigned short level_ = 0;
    unsigned long long fightPower_ = 0;
    kite::RefPtr<kite::ObjectArray> pets_;
};
