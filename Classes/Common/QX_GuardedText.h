// A text that one thread writes while others read it, behind a lock, so no
// reader ever sees a half-written text.
//
// NSDataExchange::g_LocationName is the device's city name as the Java side
// last reported it: empty until then. The location callback stores it at once
// on the Java thread; the role messages read it on the main thread.
#pragma once

#include <mutex>
#include <string>

class QX_GuardedText {
public:
    void set(const std::string& text) {
        std::lock_guard<std::mutex> lock(mutex_);
        text_ = text;
    }
    std::string get() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return text_;
    }
    bool empty() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return text_.empty();
    }

private:
    mutable std::mutex mutex_;
    std::string text_;
};

namespace NSDataExchange {
extern QX_GuardedText g_LocationName;
}
