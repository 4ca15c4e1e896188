// One queued reminder: its text, its name (the notification's identity on the
// device), its delay in seconds, the server time when it was queued and its
// type (0 reminders are handed to the device when the setting "adventure" is on).
#pragma once

#include <string>

#include "kite/base/Object.h"

class QX_NotificationData : public kite::Object {
public:
    static QX_NotificationData* create(const std::string& message, int seconds, const std::string& name, int type,
                                       int recordTime);
    bool init() { return true; }

    virtual int getTime() const { return time_; }
    virtual void setTime(int seconds) { time_ = seconds; }
    virtual int getRecordTime() const { return recordTime_; }
    virtual void setRecordTime(int unixSeconds) { recordTime_ = unixSeconds; }
    virtual int getType() const { return type_; }
    virtual void setType(int type) { type_ = type; }

    const std::string& getMessage() const { return message_; }
    void setMessage(const std::string& text) { message_ = text; }
    const std::string& getMessageName() const { return name_; }
    void setMessageName(const std::string& name) { name_ = name; }

private:
    std::string message_;
    std::string name_;
    int time_ = 0;
    int recordTime_ = 0;
    int type_ = 0;
};
