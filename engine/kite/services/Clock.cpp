/*
 * Gives the time from the system clock or from a fake one that is set and advanced by hand. A flag
 * picks the source on each read, and setting a fake time also registers a reset hook that returns
 * to the system clock. Calendar conversions use the C library and its process-wide time zone.
 */
#include "kite/services/Clock.h"

#include <atomic>
#include <chrono>
#include <cstdlib>

#include "kite/base/Singletons.h"

namespace kite {

namespace {

std::atomic<bool> g_fake{false};
std::atomic<int64_t> g_fakeMs{0};

void registerOnce() {
    // The static's initializer runs once, so repeated calls add no second hook.
    static bool registered = [] {
        Singletons::registerReset("kite.Clock", [] { Clock::useSystemClock(); });
        return true;
    }();
    (void)registered;
}

}  // namespace

int64_t Clock::nowMilliseconds() {
    if (g_fake.load(std::memory_order_acquire)) return g_fakeMs.load(std::memory_order_acquire);
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// For example, -1 ms gives -(1000 / 1000) = -1, and -1001 ms gives -2.
int64_t Clock::nowSeconds() {
    int64_t ms = nowMilliseconds();
    // Floor, so a time before the epoch does not round towards it.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

bool Clock::localTime(int64_t seconds, std::tm& out) {
    std::time_t t = static_cast<std::time_t>(seconds);
    return localtime_r(&t, &out) != nullptr;
}

bool Clock::utcTime(int64_t seconds, std::tm& out) {
    std::time_t t = static_cast<std::time_t>(seconds);
    return gmtime_r(&t, &out) != nullptr;
}

int64_t Clock::fromLocalTime(const std::tm& local) {
    // mktime normalizes the fields it is given, so it works on a copy.
    std::tm copy = local;
    return static_cast<int64_t>(std::mktime(&copy));
}

void Clock::setFakeMilliseconds(int64_t ms) {
    registerOnce();
    // The value goes in before the flag, so a reader that sees the flag sees this time too.
    g_fakeMs.store(ms, std::memory_order_release);
    g_fake.store(true, std::memory_order_release);
}

void Clock::advanceMilliseconds(int64_t ms) {
    // A first advance starts the fake clock from the current system time.
    if (!g_fake.load(std::memory_order_acquire)) setFakeMilliseconds(nowMilliseconds());
    g_fakeMs.fetch_add(ms, std::memory_order_acq_rel);
}

void Clock::useSystemClock() { g_fake.store(false, std::memory_order_release); }

bool Clock::isFake() { return g_fake.load(std::memory_order_acquire); }

void Clock::setTimeZone(const char* tz) {
    if (tz) setenv("TZ", tz, 1);
    else unsetenv("TZ");
    tzset();
}

}  // namespace kite
