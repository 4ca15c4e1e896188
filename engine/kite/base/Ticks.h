// Engine time in integer ticks.
//
// Rules of the engine:
//  - Time is counted in microsecond ticks, never in summed floats, so that
//    timers and actions compare exact integers.
//  - A frame delta is turned into ticks by a FrameClock. A delta within float
//    rounding of 1/n s (n = 1..1000, e.g. the nominal 1/60 s) counts as exactly
//    1/n s, and the fraction of a tick that a delta leaves over is carried into
//    the next one. So 60 steps of 1/60 s make exactly 1 000 000 ticks, and
//    3600 of them exactly 60 s.
#pragma once

#include <cstdint>

namespace kite {

typedef int64_t Ticks;

constexpr Ticks kTicksPerSecond = 1000000;

// Rounds seconds to the nearest tick (negative and NaN give 0).
Ticks secondsToTicks(double seconds);
inline double ticksToSeconds(Ticks ticks) { return static_cast<double>(ticks) / kTicksPerSecond; }

// Turns a stream of frame deltas into ticks, carrying the fractions over.
class FrameClock {
public:
    // The ticks of one delta of `seconds` (negative and NaN count as 0).
    Ticks advance(double seconds);
    void reset() { carry_ = 0; }

private:
    long double carry_ = 0;  // fraction of a tick owed to the next delta, in [-0.5, 0.5)
};

}  // namespace kite
