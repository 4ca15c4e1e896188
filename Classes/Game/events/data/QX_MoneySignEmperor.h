// The sign-in record of the event manager: when its information was last asked for.
#pragma once

#include "kite/base/Object.h"

class QX_MoneySignEmperor : public kite::Object {
public:
    // Epoch seconds; 0 before the first request.
    unsigned int getLastRequestTime() const { return lastRequestTime_; }
    void setLastRequestTime(unsigned int seconds) { lastRequestTime_ = seconds; }

private:
    unsigned int lastRequestTime_ = 0;
};
