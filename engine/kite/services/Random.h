// The one random source behind the game's rand()- and lrand48()-style calls.
//
// It is a 48-bit linear congruential generator (the drand48 family's
// constants), so a seed gives the same sequence on every machine. Tests inject
// a sequence: injected values are returned first, in order, by both nextInt
// and nextLong, and the generator takes over when they run out. Safe from any
// thread.
#pragma once

#include <cstddef>
#include <vector>

namespace kite {

class Random {
public:
    static constexpr int kMax = 0x7fffffff;  // the largest value nextInt gives

    static void seed(unsigned long value);
    // 0 .. kMax, like rand().
    static int nextInt();
    // 0 .. 2^31 - 1, like lrand48().
    static long nextLong();

    // Test hooks.
    static void injectSequence(const std::vector<long>& values);
    static size_t injectedLeft();
    // Drops injected values and restores the initial seed.
    static void reset();
};

}  // namespace kite
