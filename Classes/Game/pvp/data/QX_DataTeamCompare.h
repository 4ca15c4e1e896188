// Another player's formation as the team view reply 10420 gave it: the role,
// its level and fight power, its name and its pets (quality, level and type id
// each). read() takes the record from a reply, field by field: each field is
// stored only when its read succeeded, and the pets end at the first one not
// there whole (a pet cut after its quality is kept with what was read).
#pragma once

#include <string>

#include "QX_ServerData.h"
#include "kite/base/ObjectArray.h"

class QX_PetData;

class QX_DataTeamCompare : public QX_ServerData {
public:
    QX_DataTeamCompare() : pets_(kite::ObjectArray::create()) {}

    virtual unsigned int getRoleID() const { return roleId_; }
    virtual void setRoleID(unsigned int v) { roleId_ = v; }
    virtual unsigned short getRoleLevel() const { return level_; }
    virtual void setRoleLevel(unsigned short v) { level_ = v; }
    virtual unsigned long long getRoleFightPower() const { return fightPower_; }
    virtual void setRoleFightPower(unsigned long long v) { fightPower_ = v; }
    const char* getRoleName() const { return name_.c_str(); }
    void setRoleName(const char* v) { name_ = v ? v : ""; }
    // The pets (QX_PetData), in reply order.
    kite::ObjectArray* getPetArray() const { return pets_.get(); }

    // {u32 role id, str name, u16 level, u64 fight power, u16 n, n x {u16 quality, u16 level, u16 type id}}.
    bool read(QX_MsgBuffer* buffer) override;

private:
    unsigned int roleId_ = 0;
    std::string name_;
    unsigned short level_ = 0;
    unsigned long long fightPower_ = 0;
    kite::RefPtr<kite::ObjectArray> pets_;
};
