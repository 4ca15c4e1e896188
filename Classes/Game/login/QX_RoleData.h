// The player record.
//
// Only what the feature framework reads stands so far: the role level and the
// VIP level, both 0 until the role info fills them. The record is one
// process-wide object, made on first use and released by destroyInstance.
#pragma once

#include "kite/base/Object.h"

class QX_RoleData : public kite::Object {
public:
    static QX_RoleData* getInstance();
    static void destroyInstance();

    virtual unsigned short getLevel() const { return level_; }
    virtual unsigned char getVipLevel() const { return vipLevel_; }
    virtual void setVipLevel(unsigned char level) { vipLevel_ = level; }

protected:
    QX_RoleData() = default;
    ~QX_RoleData() override = default;

    unsigned short level_ = 0;
    unsigned char vipLevel_ = 0;
};
