#include "kite/services/Random.h"

#include <cstdint>
#include <deque>
#include <mutex>

#include "kite/base/Singletons.h"

namespace kite {

namespace {

const uint64_t kMul = 0x5DEECE66DULL;
const uint64_t kAdd = 0xB;
const uint64_t kMask = (1ULL << 48) - 1;
// The state srand48(0) would give, so an unseeded source is still fixed.
const uint64_t kInitial = 0x330E;

struct State {
    std::mutex mutex;
    uint64_t x = kInitial;
    std::deque<long> injected;
};

State& state() {
    static State* s = [] {
        State* made = new State();
        Singletons::registerReset("kite.Random", [] { Random::reset(); });
        return made;
    }();
    return *s;
}

long next31(State& s) {
    if (!s.injected.empty()) {
        long v = s.injected.front();
        s.injected.pop_front();
        return v;
    }
    s.x = (kMul * s.x + kAdd) & kMask;
    return static_cast<long>(s.x >> 17);
}

}  // namespace

void Random::seed(unsigned long value) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.x = ((static_cast<uint64_t>(value & 0xffffffffUL)) << 16 | 0x330E) & kMask;
}

int Random::nextInt() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return static_cast<int>(next31(s));
}

long Random::nextLong() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return next31(s);
}

void Random::injectSequence(const std::vector<long>& values) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.injected.insert(s.injected.end(), values.begin(), values.end());
}

size_t Random::injectedLeft() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.injected.size();
}

void Random::reset() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.injected.clear();
    s.x = kInitial;
}

}  // namespace kite
