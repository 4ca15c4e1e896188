// One server-configured activity of the event manager's list.
#pragma once

#include <string>

#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"

class QX_MoneyEevntData : public kite::Object {
public:
    QX_MoneyEevntData(unsigned short activityId, std::string icon, std::string title)
        : activityId_(activityId), icon_(std::move(icon)), title_(std::move(title)),
          units_(kite::ObjectArray::create()) {}
    unsigned short getActivityID() const { return activityId_; }
    const std::string& getIcon() const { return icon_; }
    const std::string& getTitle() const { return title_; }
    kite::ObjectArray* getUnitList() const { return units_.get(); }

private:
    unsigned short activityId_;
    std::string icon_;
    std::string title_;
    kite::RefPtr<kite::ObjectArray> units_;
};
