// The shared helpers' texts and numbers: units, time texts, splitting, the
// integer lists and the name check.
#include <climits>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "NSGameHelper.h"
#include "QX_RoleData.h"
#include "kite/render/TtfLabel.h"

using namespace NSGameHelper;

namespace {

// Checks the text and number helpers, mostly with tables of input and expected output. Number and
// time formatting, splitting, list parsing and the name check work on plain values; the label,
// time zone and role tests also touch engine or process state. Several helpers return a pointer to
// a buffer they own, while others fill a string or array passed in, and the tests check the limits
// of both kinds.
class HelperText : public qxtest::EngineTest {};

// EXPECT is used here because the fatal ASSERT forms work only in functions that return void.
// After a failure the text is still returned and compared by the caller.
std::string formatted(unsigned long long v, bool withPrefix = false, const char* prefix = nullptr) {
    std::string out;
    EXPECT_TRUE(FormatNumber(out, v, withPrefix, prefix));
    return out;
}

// Units start at 100000, not at 10000, so 99999 stays plain. Division cuts off and does not round:
// 123456 gives 12 of the ten-thousand unit. In 300005000 the rest of 5000 is under one such unit
// and is dropped.
TEST_F(HelperText, NumbersTakeTheUnitsOfTenThousandAndOfAHundredMillion) {
    struct Case {
        unsigned long long value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {99999, "99999"},
        {100000, "10万"},
        {123456, "12万"},
        {99999999, "9999万"},
        {100000000, "1亿"},
        {100010000, "1亿1万"},
        {123456789, "1亿2345万"},
        {300005000, "3亿"},
        // The largest value keeps its whole hundred-million count.
        {18446744073709551615ULL, "184467440737亿955万"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatted(c.value), c.text) << c.value;
    EXPECT_EQ(formatted(5, true, "x"), "x5");
    // The prefix is given but the flag is false, so it must not appear.
    EXPECT_EQ(formatted(5, false, "x"), "5");
    EXPECT_EQ(formatted(123456789, true, "金币:"), "金币:1亿2345万");
    // A prefix longer than any fixed buffer is kept whole.
    const std::string longPrefix(300, 'p');
    EXPECT_EQ(formatted(18446744073709551615ULL, true, longPrefix.c_str()), longPrefix + "184467440737亿955万");
}

TEST_F(HelperText, LabelFormatNumberSetsTheTextAndSkipsANullLabel) {
    kite::TtfLabel* label = kite::TtfLabel::create("", "Helvetica", 20);
    LabelFormatNumber(label, 123456, true, "+");
    EXPECT_STREQ(label->string(), "+12万");
    LabelFormatNumber(nullptr, 1, false, nullptr);
}

// The age text rounds down to its largest unit and never goes below one minute, even for 0 or -5.
// The duration leaves out zero parts, so 0 gives an empty text, and it has no days: 86400 stays 24
// hours.
TEST_F(HelperText, TimeTexts) {
    struct Case {
        int seconds;
        const char* age;
        const char* duration;
    } cases[] = {
        {0, "1分钟前", ""},
        {59, "1分钟前", "59秒"},
        {60, "1分钟前", "1分钟"},
        {3599, "59分钟前", "59分钟59秒"},
        {3600, "1小时前", "1小时"},
        {3661, "1小时前", "1小时1分钟1秒"},
        {7200, "2小时前", "2小时"},
        {86400, "1天前", "24小时"},
        {-5, "1分钟前", "-5秒"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(convertDeltaTime2Data(c.seconds), c.age) << c.seconds;
        EXPECT_EQ(convertDeltaTime2String(c.seconds), c.duration) << c.seconds;
    }
    EXPECT_STREQ(formatTimeStringHMS(90000), "25时00分00秒");
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. The form without days instead lets its
    // hours run past 24, as 90000 seconds shows.
    EXPECT_STREQ(formatTimeStringDHMS(90061), "1天01时01分01秒");
    EXPECT_STREQ(formatTimeStringDHM(90061), "1天01时01分");
    EXPECT_STREQ(formatTimeStringHMS_colon(3723), "01:02:03");
    // Each format has a buffer of its own.
    const char* a = formatTimeStringHMS(1);
    // The second call comes before the first text is read, so a shared buffer would spoil the
    // first.
    const char* b = formatTimeStringHMS_colon(2);
    EXPECT_STREQ(a, "00时00分01秒");
    EXPECT_STREQ(b, "00:00:02");
}

TEST_F(HelperText, UnixStampInLocalTime) {
    // UTC+8 all year.
    setenv("TZ", "Asia/Shanghai", 1);
    // The changed TZ variable reaches the C library's local time conversion through this call.
    tzset();
    // Month and day are not padded, while hour, minute and second are padded with a space to two
    // places. Stamp 0 is midnight UTC and so reads 8 o'clock here.
    EXPECT_STREQ(getDataTimeByUnixStamp(0), "1970-1-1  8: 0: 0");
    EXPECT_STREQ(getDataTimeByUnixStamp(1700000000), "2023-11-15  6:13:20");
}

TEST_F(HelperText, BracesBecomeAngleBrackets) {
    std::string text = "{b}x{/b}";
    convertToRbfString(text);
    EXPECT_EQ(text, "<b>x</b>");
}

// Only a trailing empty piece is dropped, so an empty text gives no pieces. The separator is
// matched as a whole string, and an empty one returns the text uncut.
TEST_F(HelperText, SplitKeepsInnerEmptyPiecesAndDropsAnEmptyLastOne) {
    struct Case {
        const char* text;
        const char* sep;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a,,b,", ",", {"a", "", "b"}},
        {"a,b", ",", {"a", "b"}},
        {",a", ",", {"", "a"}},
        {"", ",", {}},
        {"a||b", "||", {"a", "b"}},
        {"abc", "", {"abc"}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitEx(c.text, c.sep), c.pieces) << c.text;
}

// Parsing follows the leading digits: "x" gives 0 and "7y" gives 7. Values beyond the range of int
// stop at its ends.
TEST_F(HelperText, IntegerListsStopAtTheMaximumAndNeverWritePastIt) {
    struct Case {
        const char* text;
        unsigned short maximum;
        std::vector<int> values;
    } cases[] = {
        {"1,2,3", 8, {1, 2, 3}},
        {"1,2,3,", 8, {1, 2, 3}},
        {"", 8, {}},
        {"x,7y,-4", 8, {0, 7, -4}},
        {"1,2,3,4,5", 3, {1, 2, 3}},
        {"1,2,3", 3, {1, 2, 3}},
        {"1,2", 0, {}},
        {"99999999999999999999,-99999999999999999999", 4, {INT_MAX, INT_MIN}},
    };
    for (const Case& c : cases) {
        // A guard word past the maximum must stay untouched.
        std::vector<int> values(c.maximum + 1, 0x5A5A5A5A);
        // The stale 77 must be replaced by the number of values read, also when that is 0.
        unsigned short count = 77;
        EXPECT_TRUE(resolvIntValueFromString(c.text, values.data(), count, c.maximum)) << c.text;
        ASSERT_EQ(count, c.values.size()) << c.text;
        for (size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(values[i], c.values[i]) << c.text << " #" << i;
        EXPECT_EQ(values[c.maximum], 0x5A5A5A5A) << c.text;

        std::vector<short> shorts(c.maximum + 1, 0x5A5A);
        count = 77;
        EXPECT_TRUE(resolvInt16ValueFromString(c.text, shorts.data(), count, c.maximum)) << c.text;
        // The short version is checked only for count and guard word here, since the oversized
        // values end at other limits than those in the table.
        ASSERT_EQ(count, c.values.size()) << c.text;
        EXPECT_EQ(shorts[c.maximum], 0x5A5A) << c.text;
    }
    short s[2];
    unsigned short count = 0;
    ASSERT_TRUE(resolvInt16ValueFromString("40000,-7", s, count, 2));
    // 40000 stops at 32767; a plain cast to short would commonly give -25536.
    EXPECT_EQ(s[0], SHRT_MAX);
    EXPECT_EQ(s[1], -7);
    int v[1];
    count = 5;
    EXPECT_FALSE(resolvIntValueFromString(nullptr, v, count, 1));
    EXPECT_EQ(count, 0);
}

// One character outside the accepted set, or a broken UTF-8 sequence, refuses the whole text. An
// empty text passes, but null does not.
TEST_F(HelperText, NameCheck) {
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {
        {"小明abc！", true},
        {"\xC2\xAB", true},           // U+00AB, below U+036E
        {"名字。，、？！：；（）@“”", true},
        {"a～b", false},              // U+FF5E
        {"\xF0\x9F\x98\x80", false},  // outside the basic plane
        {"\xE4\xB8", false},          // cut UTF-8
        {"\xFF", false},
        {"", true},
        {"ꀀ", false},                 // U+A000
    };
    for (const Case& c : cases) EXPECT_EQ(safeContentChect(c.text), c.ok) << c.text;
    EXPECT_FALSE(safeContentChect(nullptr));
}

TEST_F(HelperText, RoleQuestions) {
    // 3000123 contains three whole millions and gives 2; 999999 contains none and gives -1.
    EXPECT_EQ(getServerByRoleID(3000123), 2);
    EXPECT_EQ(getServerByRoleID(999999), -1);
    EXPECT_EQ(getSrcType(), 68);
    QX_RoleData::getInstance()->setName("阿狸");
    std::string name;
    EXPECT_TRUE(getRoleNameWithLocation(name));
    EXPECT_EQ(name, "阿狸");
    struct Case {
        // The form changes at ranks 10 and 20, and both sides of each step are in the table.
        int rank, form;
    } forms[] = {{0, 1}, {9, 1}, {10, 2}, {13, 2}, {19, 2}, {20, 3}};
    for (const Case& c : forms) EXPECT_EQ(getShapeTypeByRank(c.rank), c.form) << c.rank;
    EXPECT_EQ(getCorlorByShape(0), kite::Color3B(195, 200, 206));
    EXPECT_EQ(getCorlorByShape(3), kite::Color3B(0, 249, 0));
    // Shape 4 falls back to the same colour as shape 0.
    EXPECT_EQ(getCorlorByShape(4), kite::Color3B(195, 200, 206));
}

}  // namespace
