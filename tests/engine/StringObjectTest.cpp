/*
 * Checks number parsing, formatting, byte length and comparison of the engine's string object.
 * Objects from the create functions belong to the autorelease pool, so each test drains it at the
 * end.
 */
#include "kite/base/StringObject.h"

#include <gtest/gtest.h>

namespace {

using kite::StringObject;

TEST(StringObject, IntValueIsDecimalAndZeroWhenNotANumber) {
    struct Case { const char* text; int value; };
    // Parsing skips leading blanks, takes an optional sign and stops at the first character that
    // is not a decimal digit: "0x1F" stops at x and gives 0. Values too large for an int stop at
    // its limits. The lowest int is written as a subtraction because 2147483648 does not fit an
    // int.
    const Case cases[] = {
        {"42", 42},          {"-17", -17},      {"+8", 8},         {"  12", 12},
        {"12abc", 12},       {"abc", 0},        {"", 0},           {"-", 0},
        {"0x1F", 0},         {"010", 10},       {"2147483647", 2147483647},
        {"99999999999", 2147483647},            {"-99999999999", -2147483647 - 1},
    };
    for (const Case& c : cases) {
        StringObject* s = StringObject::create(c.text);
        EXPECT_EQ(s->intValue(), c.value) << "\"" << c.text << "\"";
    }
    kite::AutoreleasePool::drain();
}

TEST(StringObject, FormatLengthAndCompare) {
    StringObject* s = StringObject::createWithFormat("speedup%d", 1234);
    EXPECT_STREQ(s->cString(), "speedup1234");
    EXPECT_EQ(s->length(), 11u);
    EXPECT_EQ(s->compare("speedup1234"), 0);
    EXPECT_LT(s->compare("t"), 0);
    // A null text sorts before any text here instead of being read.
    EXPECT_GT(s->compare(nullptr), 0);
    StringObject* chinese = StringObject::create("宝石");
    EXPECT_EQ(chinese->length(), 6u);  // bytes
    EXPECT_TRUE(chinese->isEqual(StringObject::create("宝石")));
    EXPECT_FALSE(chinese->isEqual(nullptr));
    StringObject* empty = StringObject::create();
    EXPECT_STREQ(empty->cString(), "");
    EXPECT_EQ(empty->length(), 0u);
    kite::AutoreleasePool::drain();
}

}  // namespace
