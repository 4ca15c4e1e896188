#include "ParamListParser.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "kite/base/Log.h"

namespace {

QX_MsgBuffer bufferOf(const std::vector<unsigned char>& bytes) {
    QX_MsgBuffer b;
    for (unsigned char c : bytes) b.writeU8(c);
    return b;
}

}  // namespace

TEST(ParamListParser, ReadsAndRendersAList) {
    QX_MsgBuffer b = bufferOf({0x00, 0x02, 0xF3, 0x00, 0x00, 0x00, 0x2A, 0xF6, 0x00, 0x03, 'a', 'b', 'c'});
    ParamListParser p;
    ASSERT_EQ(p.parseParamList(&b), 2);
    EXPECT_EQ(p.getParamAtIndex(0)->type, kmParamInt32);
    EXPECT_EQ(p.getParamAtIndex(1)->size, 3);
    EXPECT_EQ(p.getParamAtIndex(2), nullptr);
    EXPECT_EQ(p.calculateNewRbfStrByOldRbfStr("@(1)@ got @(0)@"), "abc got 42");
    EXPECT_EQ(b.remaining(), 0u);
}

TEST(ParamListParser, TextForms) {
    struct Case {
        std::vector<unsigned char> bytes;  // one parameter: type and value
        std::string text;
    };
    std::vector<Case> cases = {
        {{0xF1, 0xFF}, "-1"},
        {{0xF2, 0xFF, 0xFF}, "65535"},
        {{0xF3, 0xFF, 0xFF, 0xFF, 0xFE}, "-2"},
        {{0xF4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "-1"},
        {{0xF4, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00}, "1099511627776"},
        {{0xF5, 0x02}, "true"},
        {{0xF5, 0x00}, "false"},
        {{0xF6, 0x00, 0x06, 0xE4, 0xBD, 0xA0, 0xE5, 0xA5, 0xBD}, "你好"},
        {{0xF6, 0x00, 0x00}, ""},
        {{0xFF}, ""},  // a one-byte code without a parser
    };
    for (const auto& c : cases) {
        std::vector<unsigned char> bytes = {0x00, 0x01};
        bytes.insert(bytes.end(), c.bytes.begin(), c.bytes.end());
        QX_MsgBuffer b = bufferOf(bytes);
        ParamListParser p;
        ASSERT_EQ(p.parseParamList(&b), 1);
        EXPECT_EQ(p.convertParamToRbfString(0), c.text) << "type " << int(c.bytes[0]);
        EXPECT_EQ(p.calculateNewRbfStrByOldRbfStr("[@(0)@]"), "[" + c.text + "]");
    }
}

TEST(ParamListParser, SixteenBitCodesCarryNoValue) {
    // 0x10 0x20 forms the code 4128; the Bool that follows is read at once.
    QX_MsgBuffer b = bufferOf({0x00, 0x02, 0x10, 0x20, 0xF5, 0x01});
    ParamListParser p;
    kite::LogCapture log;
    ASSERT_EQ(p.parseParamList(&b), 2);
    EXPECT_EQ(p.getParamAtIndex(0)->type, 4128);
    EXPECT_EQ(p.getParamAtIndex(0)->size, 0);
    EXPECT_EQ(p.convertParamToRbfString(1), "true");
    EXPECT_TRUE(log.hasFragment("unknown type 4128")) << "an unknown code is logged";
    EXPECT_EQ(log.count(), 1u) << "known codes are not";
}

TEST(ParamListParser, RenderingRules) {
    QX_MsgBuffer b = bufferOf({0x00, 0x02, 0xF1, 0x07, 0xF6, 0x00, 0x01, 'x'});
    ParamListParser p;
    ASSERT_EQ(p.parseParamList(&b), 2);
    kite::LogCapture log;
    struct Case {
        const char* tmpl;
        const char* out;
    };
    const Case cases[] = {
        {"no placeholders", "no placeholders"},
        {"@(9)@!", "!"},              // beyond the list: nothing
        {"@(-1)@!", "!"},             // negative: nothing
        {"@(ab)@", "7"},              // not digits: parameter 0
        {"@()@", "7"},
        {"@(1x)@", "x"},              // the number the characters start with
        {"@(1", "@(1"},               // no closing mark: copied
        {"a@(0)@b@(1)@c", "a7bxc"},
        {"@@(1)@)@", "@x)@"},
        {"@(99999999999999)@", ""},   // huge index: nothing
        {"@(0@(1)@", "7"},            // the first closing mark ends the first placeholder
        {")@a@(1)@", ")@ax"},         // a closing mark before the placeholder does not count
        {"@(1)@)@@(0)@", "x)@7"},
    };
    for (const auto& c : cases) EXPECT_EQ(p.calculateNewRbfStrByOldRbfStr(c.tmpl), c.out) << c.tmpl;
    EXPECT_TRUE(log.hasFragment("placeholder index 9 outside"));
    EXPECT_TRUE(log.hasFragment("placeholder index -1 outside"));
}

TEST(ParamListParser, EmptyListLeavesTheTemplate) {
    QX_MsgBuffer b = bufferOf({0x00, 0x00});
    ParamListParser p;
    EXPECT_EQ(p.parseParamList(&b), 0);
    EXPECT_EQ(p.calculateNewRbfStrByOldRbfStr("@(0)@ and @(1)@"), "@(0)@ and @(1)@");
    EXPECT_EQ(p.convertParamToRbfString(0), "");
}

TEST(ParamListParser, TruncatedListsStopSafely) {
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        int parsed;
    };
    const Case cases[] = {
        {"no count", {0x00}, 0},
        {"count past the buffer", {0x00, 0x05, 0xF1, 0x01}, 1},
        {"value cut", {0x00, 0x02, 0xF1, 0x01, 0xF3, 0x00, 0x00}, 1},
        {"string length cut", {0x00, 0x01, 0xF6, 0x00}, 0},
        {"string bytes cut", {0x00, 0x01, 0xF6, 0x00, 0x05, 'a', 'b'}, 0},
        {"16-bit code cut", {0x00, 0x01, 0x10}, 0},
    };
    for (const auto& c : cases) {
        kite::LogCapture log;
        QX_MsgBuffer b = bufferOf(c.bytes);
        ParamListParser p;
        EXPECT_EQ(p.parseParamList(&b), c.parsed) << c.name;
        EXPECT_GT(log.count(), 0u) << c.name << ": a cut list is logged";
    }
    // A new parse replaces the previous list.
    ParamListParser p;
    QX_MsgBuffer first = bufferOf({0x00, 0x01, 0xF1, 0x01});
    QX_MsgBuffer second = bufferOf({0x00, 0x00});
    EXPECT_EQ(p.parseParamList(&first), 1);
    EXPECT_EQ(p.parseParamList(&second), 0);
    EXPECT_TRUE(p.getParamList().empty());
}

TEST(ParamListParser, LongTemplatesRenderInOnePass) {
    // Megabytes of openings without a closing mark, and of placeholders: each
    // position used to rescan the rest of the text (hours for these sizes).
    QX_MsgBuffer b = bufferOf({0x00, 0x01, 0xF1, 0x07});
    ParamListParser p;
    ASSERT_EQ(p.parseParamList(&b), 1);
    std::string open;
    for (int i = 0; i < 1 << 21; ++i) open += "@(";
    EXPECT_EQ(p.calculateNewRbfStrByOldRbfStr(open), open);
    std::string many, expected;
    for (int i = 0; i < 1 << 19; ++i) {
        many += "a@(0)@";
        expected += "a7";
    }
    EXPECT_EQ(p.calculateNewRbfStrByOldRbfStr(many + open), expected + open);
    // A zero byte ends the placeholders, as in a C string; the rest is copied.
    const std::string withZero("@(0)@\0@(0)@", 11);
    EXPECT_EQ(p.calculateNewRbfStrByOldRbfStr(withZero), std::string("7\0@(0)@", 7));
}
