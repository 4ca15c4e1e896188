// One perfect-clear reward of a chapter ("reward" under "rewards"): the item
// template id, or a pet template id when the type is 1, its type and amount.
#pragma once

#include "QX_ClientData.h"

class QX_RewardData : public QX_ClientData {
public:
    bool init(QX_XmlNode* node) override;
    virtual unsigned short getTypeId() const { return typeId_; }
    virtual unsigned short getType() const { return type_; }
    virtual int getValue() const { return value_; }

private:
    unsigned short typeId_ = 0;
    unsigned short type_ = 0;
    int value_ = 0;
};
