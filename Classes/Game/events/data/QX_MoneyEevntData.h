// One server-configured activity of the event manager's lists: its id, kind,
// times, the player's progress value and its reward units (owned, in wire
// order). The texts travel without accessors of their own on the wire; the
// description of a notice-board activity is a rich-text body.
#pragma once

#include <string>

#include "QX_MoneyEevntUnit.h"
#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"

class QX_MoneyEevntData : public kite::Object {
public:
    QX_MoneyEevntData() : units_(kite::ObjectArray::create()) {}
    QX_MoneyEevntData(unsigned int activityId, std::string icon, std::string title)
        : icon_(std::move(icon)), title_(std::move(title)), units_(kite::ObjectArray::create()),
          activityId_(activityId) {}

    virtual unsigned int getActivityID() const { return activityId_; }
    virtual void setActivityID(unsigned int id) { activityId_ = id; }
    virtual unsigned char getType() const { return type_; }
    virtual void setType(unsigned char type) { type_ = type; }
    virtual int getStartTime() const { return startTime_; }
    virtual void setStartTime(int seconds) { startTime_ = seconds; }
    // -1 for a permanent activity.
    virtual int getStopTime() const { return stopTime_; }
    virtual void setStopTime(int seconds) { stopTime_ = seconds; }
    virtual unsigned int getTypeValue() const { return typeValue_; }
    virtual void setTypeValue(unsigned int value) { typeValue_ = value; }

    const std::string& getIcon() const { return icon_; }
    void setIcon(std::string icon) { icon_ = std::move(icon); }
    const std::string& getTitle() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    const std::string& getDescription() const { return description_; }
    void setDescription(std::string text) { description_ = std::move(text); }

    // The units, each a QX_MoneyEevntUnit.
    kite::ObjectArray* getUnitList() const { return units_.get(); }
    // The first unit of that draw id, or null.
    QX_MoneyEevntUnit* getUnitByID(unsigned short drawId) const;

private:
    std::string icon_;
    std::string title_;
    std::string description_;
    kite::RefPtr<kite::ObjectArray> units_;
    unsigned int activityId_ = 0;
    unsigned char type_ = 0;
    int startTime_ = 0;
    int stopTime_ = 0;
    unsigned int typeValue_ = 0;
};
