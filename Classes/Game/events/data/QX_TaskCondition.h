// What a task must reach (the task table's `condition`): its kind and target as
// configured (kept, not consulted), the amount the progress must reach (read as
// a signed 32-bit number and widened with its sign) and the show type (2: the
// rows show "progress/amount"). A new condition is all zero.
#pragma once

#include "kite/base/Object.h"

class QX_XmlNode;

class QX_TaskCondition : public kite::Object {
public:
    // Reads `type`, `target`, `value` and `showType` of the node; false for null.
    bool init(QX_XmlNode* node);

    virtual unsigned short getType() const { return type_; }
    virtual unsigned short getTarget() const { return target_; }
    virtual long long getValue() const { return value_; }
    virtual unsigned short getShowType() const { return showType_; }

private:
    unsigned short type_ = 0;
    unsigned short target_ = 0;
    long long value_ = 0;
    unsigned short showType_ = 0;
};
