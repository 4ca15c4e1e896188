/*
 * Compares the system clock with a pinned one and checks the conversions between epoch seconds and
 * calendar fields. The fixture sets a fixed zone before each test and puts the earlier one back
 * afterwards, so results do not depend on the machine. Resetting the singletons also unpins the
 * clock, which keeps a fake time from reaching the next test.
 */
#include "kite/services/Clock.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "kite/base/Singletons.h"

namespace {

using kite::Clock;

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // Copied, since the pointer from getenv may not survive a change of the environment. hadTz
        // tells an unset variable from an empty one.
        savedTz = tz ? tz : "";
        hadTz = tz != nullptr;
        Clock::setTimeZone("CST-8");  // UTC+8, no daylight saving
    }
    void TearDown() override {
        kite::Singletons::resetAll();
        Clock::setTimeZone(hadTz ? savedTz.c_str() : nullptr);
    }
    std::string savedTz;
    bool hadTz = false;
};

TEST_F(ClockTest, APinnedClockMovesOnlyWhenAdvanced) {
    EXPECT_FALSE(Clock::isFake());
    int64_t real = Clock::nowSeconds();
    EXPECT_GT(real, 1600000000);
    Clock::setFakeMilliseconds(1700000000123);
    EXPECT_EQ(Clock::nowMilliseconds(), 1700000000123);
    EXPECT_EQ(Clock::nowSeconds(), 1700000000);
    Clock::advanceMilliseconds(1877);
    EXPECT_EQ(Clock::nowMilliseconds(), 1700000002000);
    Clock::setFakeMilliseconds(-1500);
    // -1500 ms is -1.5 s; plain integer division would give -1.
    EXPECT_EQ(Clock::nowSeconds(), -2);  // floors before the epoch
    kite::Singletons::resetAll();        // the reset hook returns to the system clock
    EXPECT_FALSE(Clock::isFake());
    EXPECT_GE(Clock::nowSeconds(), real);
}

TEST_F(ClockTest, LocalAndUtcBreakdownsFollowThePinnedZone) {
    // 2023-11-14 22:13:20 UTC is 2023-11-15 06:13:20 at UTC+8.
    std::tm utc{}, local{};
    ASSERT_TRUE(Clock::utcTime(1700000000, utc));
    ASSERT_TRUE(Clock::localTime(1700000000, local));
    EXPECT_EQ(utc.tm_mday, 14);
    EXPECT_EQ(utc.tm_hour, 22);
    EXPECT_EQ(local.tm_mday, 15);
    EXPECT_EQ(local.tm_hour, 6);
    EXPECT_EQ(local.tm_min, 13);
    // Local midnight of that day, the way a daily reset is computed.
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    // 06:13:20 is 22400 s after midnight, which gives 1699977600.
    EXPECT_EQ(Clock::fromLocalTime(local), 1700000000 - (6 * 3600 + 13 * 60 + 20));
}

}  // namespace
