// One `restrict` element of config/functions.xml: the role level and the VIP
// level that a restricted action of a type needs.
#pragma once

#include "QX_ClientData.h"

class QX_ActivatyRestrict : public QX_ClientData {
public:
    // Autoreleased; null when init fails (a null node).
    static QX_ActivatyRestrict* create(QX_XmlNode* node);
    bool init(QX_XmlNode* node) override;

    virtual unsigned short getRestrictRoleLevel() const { return roleLevel_; }
    virtual unsigned char getRestrictVipLevel() const { return vipLevel_; }
    virtual unsigned short getType() const { return type_; }
    // The player's level and VIP level both reach the restrict's.
    bool isActivated() const;

private:
    unsigned short type_ = 0;
    unsigned short roleLevel_ = 0;
    unsigned char vipLevel_ = 0;
};
