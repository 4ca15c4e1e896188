// One row of the arena ranking: the role, its name, level and rank.
#pragma once

#include <string>

#include "kite/base/Object.h"

class QX_DataPVPRank : public kite::Object {
public:
    KITE_CREATE(QX_DataPVPRank)
    bool init() { return true; }

    unsigned int getRoleID() const { return roleId_; }
    void setRoleID(unsigned int id) { roleId_ = id; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    unsigned short getLevel() const { return level_; }
    void setLevel(unsigned short level) { level_ = level; }
    unsigned short getRank() const { return rank_; }
    void setRank(unsigned short rank) { rank_ = rank; }

private:
    unsigned int roleId_ = 0;
    std::string name_;
    unsigned short level_ = 0;
    unsigned short rank_ = 0;
};
