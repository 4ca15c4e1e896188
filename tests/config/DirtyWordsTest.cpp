#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "QX_DirtyWordsCheck.h"

namespace {

class DirtyWords : public ConfigFixture {
protected:
    void writeWords(const std::string& body) { writeScrambled("config/dirtywords.cb", "<dirtywords>" + body + "</dirtywords>"); }
};

}  // namespace

TEST_F(DirtyWords, ListKeepsOnlyWellFormedWordsInOrder) {
    writeWords("<dirtyword word=\"abc\"/>\n"
               "<dirtyword word=\"\"/>\n"
               "<other word=\"zzz\"/>\n"
               "<dirtyword id=\"1\" word=\"yyy\"/>\n"
               "<dirtyword word=\"b\" extra=\"q\"/>\n"
               "<dirtyword/>\n"
               "<dirtyword word=\"坏蛋\"/>");
    EXPECT_EQ(QX_DirtyWordsCheck::getInstance()->words(), std::vector<std::string>({"abc", "b", "坏蛋"}));
}

TEST_F(DirtyWords, CheckAndMask) {
    writeWords("<dirtyword word=\"abc\"/><dirtyword word=\"b\"/><dirtyword word=\"ab\"/>"
               "<dirtyword word=\"坏蛋\"/><dirtyword word=\"**\"/>");
    QX_DirtyWordsCheck* f = QX_DirtyWordsCheck::getInstance();
    struct Case {
        const char* text;
        bool dirty;
        const char* masked;
    };
    const Case cases[] = {
        {"xabcx", true, "x***x"},        // b finds nothing left after abc
        {"xbx", true, "x*x"},
        {"你是坏蛋!", true, "你是******!"},  // six UTF-8 bytes, six asterisks
        {"clean", false, "clean"},
        {"", false, ""},
        {"***", true, "***"},           // a word made of asterisks ends
    };
    for (const Case& c : cases) {
        EXPECT_EQ(f->checkDatabuf(c.text), c.dirty) << c.text;
        std::string text = c.text;
        f->replaceDirtys(&text);
        EXPECT_EQ(text, c.masked) << c.text;
        EXPECT_EQ(text.size(), std::string(c.text).size());
    }
    EXPECT_TRUE(f->checkDatabuf(nullptr));
    f->replaceDirtys(nullptr);
}

TEST_F(DirtyWords, EveryOccurrenceIsMasked) {
    writeWords("<dirtyword word=\"ab\"/>");
    std::string text = "abab";
    QX_DirtyWordsCheck::getInstance()->replaceDirtys(&text);
    EXPECT_EQ(text, "****");
}

TEST_F(DirtyWords, LongWordsAreMaskedWhole) {
    std::string longWord(200, 'w');
    writeWords("<dirtyword word=\"" + longWord + "\"/>");
    std::string text = "<" + longWord + ">";
    QX_DirtyWordsCheck::getInstance()->replaceDirtys(&text);
    EXPECT_EQ(text, "<" + std::string(200, '*') + ">");
}

TEST_F(DirtyWords, WithoutTheFileEverythingPasses) {
    QX_DirtyWordsCheck* f = QX_DirtyWordsCheck::getInstance();
    EXPECT_TRUE(f->words().empty());
    EXPECT_FALSE(f->checkDatabuf("abc"));
    std::string text = "abc";
    f->replaceDirtys(&text);
    EXPECT_EQ(text, "abc");

    // The list is read again after destroyInstance.
    QX_DirtyWordsCheck::destroyInstance();
    writeWords("<dirtyword word=\"abc\"/>");
    EXPECT_TRUE(QX_DirtyWordsCheck::getInstance()->checkDatabuf("abc"));
}
