// The device clock, injectable for tests.
//
// The system clock is used until a test pins a time with setFakeMilliseconds;
// a pinned clock moves only through advanceMilliseconds (or another pin).
// Reading is safe from any thread. Breakdowns follow the process time zone
// (TZ); tests pin it with setTimeZone. The server clock is not here: it
// belongs to the game's socket client.
#pragma once

#include <cstdint>
#include <ctime>

namespace kite {

class Clock {
public:
    static int64_t nowSeconds();
    static int64_t nowMilliseconds();

    // Breakdowns of Unix seconds; false when the value cannot be broken down.
    static bool localTime(int64_t seconds, std::tm& out);
    static bool utcTime(int64_t seconds, std::tm& out);
    // Local breakdown back to Unix seconds (mktime); -1 when out of range.
    static int64_t fromLocalTime(const std::tm& local);

    // Test hooks.
    static void setFakeMilliseconds(int64_t ms);
    static void advanceMilliseconds(int64_t ms);
    static void useSystemClock();
    static bool isFake();
    // Sets TZ and re-reads it (for example "Asia/Shanghai" or "UTC0").
    static void setTimeZone(const char* tz);
};

}  // namespace kite
