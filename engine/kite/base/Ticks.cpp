/*
 * Converts seconds to whole microsecond ticks, either one value at a time or as a stream whose
 * rounding remainder moves into the next delta.
 */
#include "kite/base/Ticks.h"

#include <cmath>

namespace kite {

Ticks secondsToTicks(double seconds) {
    if (!(seconds > 0)) return 0;  // negative and NaN
    double us = seconds * static_cast<double>(kTicksPerSecond);
    // Past this llround could overflow 64 bits.
    if (us >= 9.0e18) return INT64_MAX / 2;
    return static_cast<Ticks>(std::llround(us));
}

Ticks FrameClock::advance(double seconds) {
    if (!(seconds > 0)) return 0;
    long double us = static_cast<long double>(seconds) * kTicksPerSecond;
    // A delta within float rounding of 1/n s counts as exactly 1/n s.
    if (seconds <= 1.0) {
        long double n = std::round(1.0L / static_cast<long double>(seconds));
        if (n >= 1 && n <= 1000 && std::fabs(static_cast<long double>(seconds) * n - 1.0L) < 1e-6L)
            us = static_cast<long double>(kTicksPerSecond) / n;
    }
    if (us >= 9.0e18L) return INT64_MAX / 2;
    // Three deltas of 1/60 s (16666.67 ticks) give 16667, 16666 and 16667, exactly 50000, with
    // carries of -0.33, 0.33 and 0.
    long double total = us + carry_;
    long double whole = std::floor(total + 0.5L);
    carry_ = total - whole;
    return static_cast<Ticks>(whole);
}

}  // namespace kite
