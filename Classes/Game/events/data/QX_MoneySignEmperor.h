// The sign-in record of the event manager: today's sign-in and box state, the
// current emperor, and when its information was last asked for.
#pragma once

#include <string>

#include "kite/base/Object.h"

class QX_MoneySignEmperor : public kite::Object {
public:
    virtual unsigned char getIsSign() const { return isSign_; }
    virtual void setIsSign(unsigned char v) { isSign_ = v; }
    virtual unsigned char getSignDay() const { return signDay_; }
    virtual void setSignDay(unsigned char v) { signDay_ = v; }
    virtual unsigned char getisGetBox() const { return isGetBox_; }
    virtual void setisGetBox(unsigned char v) { isGetBox_ = v; }
    virtual unsigned char getIsEmperor() const { return isEmperor_; }
    virtual void setIsEmperor(unsigned char v) { isEmperor_ = v; }
    // Epoch seconds of the server clock; 0 before the first request.
    virtual unsigned int getLastRequestTime() const { return lastRequestTime_; }
    virtual void setLastRequestTime(unsigned int seconds) { lastRequestTime_ = seconds; }
    virtual unsigned char getIsHasEmperor() const { return isHasEmperor_; }
    virtual void setIsHasEmperor(unsigned char v) { isHasEmperor_ = v; }
    virtual unsigned short getBoxID() const { return boxId_; }
    virtual void setBoxID(unsigned short id) { boxId_ = id; }

    const std::string& getEmperorName() const { return emperorName_; }
    void setEmperorName(std::string name) { emperorName_ = std::move(name); }

private:
    std::string emperorName_;
    unsigned char isSign_ = 0;
    unsigned char signDay_ = 0;
    unsigned char isGetBox_ = 0;
    unsigned char isEmperor_ = 0;
    unsigned int lastRequestTime_ = 0;
    unsigned char isHasEmperor_ = 0;
    unsigned short boxId_ = 0;
};
