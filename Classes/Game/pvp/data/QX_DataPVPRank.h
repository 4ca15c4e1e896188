// One row of the arena ranking: the role, its sex, level, title, name, fight
// power, rank and head, and whether the player may challenge it (set when the
// row is read from the list; false on a row built locally). A new row is all
// zero with an empty name.
#pragma once

#include <string>

#include "kite/base/Object.h"

class QX_DataPVPRank : public kite::Object {
public:
    KITE_CREATE(QX_DataPVPRank)
    bool init() { return true; }

    virtual unsigned int getRoleID() const { return roleId_; }
    virtual void setRoleID(unsigned int v) { roleId_ = v; }
    virtual unsigned char getIsMale() const { return isMale_; }
    virtual void setIsMale(unsigned char v) { isMale_ = v; }
    virtual unsigned char getRoleLevel() const { return level_; }
    virtual void setRoleLevel(unsigned char v) { level_ = v; }
    virtual unsigned char getRoleTitle() const { return title_; }
    virtual void setRoleTitle(unsigned char v) { title_ = v; }
    virtual unsigned long long getRoleFightPower() const { return fightPower_; }
    virtual void setRoleFightPower(unsigned long long v) { fightPower_ = v; }
    virtual unsigned short getRoleRank() const { return rank_; }
    virtual void setRoleRank(unsigned short v) { rank_ = v; }
    // 0: the title's face for the sex; else pet template head % 10000000, face variant head / 10000000.
    virtual unsigned int getHead() const { return head_; }
    virtual void setHead(unsigned int v) { head_ = v; }
    virtual bool getCanFight() const { return canFight_; }
    virtual void setCanFight(bool v) { canFight_ = v; }

    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    void setName(const char* text, size_t length) { name_.assign(text, length); }

private:
    unsigned int roleId_ = 0;
    unsigned char isMale_ = 0;
    unsigned char level_ = 0;
    unsigned char title_ = 0;
    std::string name_;
    unsigned long long fightPower_ = 0;
    unsigned short rank_ = 0;
    unsigned int head_ = 0;
    bool canFight_ = false;
};
