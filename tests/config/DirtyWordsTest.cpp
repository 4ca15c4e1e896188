/*
 * Checks how the word filter reads its table and how it tests and masks text. Most tests write a
 * scrambled table into the fixture's folder first and then ask for the filter, because the shared
 * instance keeps the list it has read. They compare words(), checkDatabuf and replaceDirtys with
 * expected values. The last test works without the fixture and reads the table from the source
 * tree.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "QX_DirtyWordsCheck.h"
#include "kite/base/Log.h"
#include "kite/base/Singletons.h"
#include "kite/services/FileSystem.h"

namespace {

class DirtyWords : public ConfigFixture {
protected:
    // Adds only the root element. The body goes in as it stands, so callers write complete, quoted
    // elements.
    void writeWords(const std::string& body) { writeScrambled("config/dirtywords.cb", "<dirtywords>" + body + "</dirtywords>"); }
};

}  // namespace

TEST_F(DirtyWords, ListKeepsOnlyWellFormedWordsInOrder) {
    // Four of the seven elements drop out: the empty word, the element with another name, the one
    // whose first attribute is id, and the one without attributes. An extra attribute after word
    // does no harm.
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
    // List order matters. Were b applied before abc, xabcx would become xa*cx and abc would no
    // longer match.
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
        // Masking replaces byte for byte, so the length must not change.
        EXPECT_EQ(text.size(), std::string(c.text).size());
    }
    // Null text counts as dirty while the empty string does not. For replaceDirtys it is enough to
    // return.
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
    // The instance is created before a table exists, so it starts with an empty list.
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

// The table config/ ships, read as the client reads it.
TEST(ShippedDirtyWords, TheTableInConfigIsReadWhole) {
    // No fixture prepares this test, so it resets the singletons itself, here and at the end.
    kite::Singletons::resetAll();
    kite::FileSystem::getInstance()->setSearchPaths({});
    kite::FileSystem::getInstance()->setResourceRoot(std::string(QX_SOURCE_ROOT) + "/");
    kite::LogCapture log;
    const std::vector<std::string> words = QX_DirtyWordsCheck::getInstance()->words();
    EXPECT_FALSE(log.hasFragment("read xml failed")) << "the client finds the table";
    // Every element of the file is a dirtyword with its word first: the reader keeps them all, in order.
    std::vector<unsigned char> bytes;
    // The raw bytes are counted without the XML reader, which makes the count an independent
    // check.
    ASSERT_TRUE(kite::FileSystem::readFile(std::string(QX_SOURCE_ROOT) + "/config/dirtywords.xml", bytes));
    const std::string text(bytes.begin(), bytes.end());
    size_t elements = 0;
    for (size_t at = text.find("<dirtyword word=\""); at != std::string::npos; at = text.find("<dirtyword word=\"", at + 1))
        ++elements;
    // Must stop the test here, since front() below needs a non-empty list.
    ASSERT_GT(words.size(), 0u);
    EXPECT_EQ(words.size(), elements);
    EXPECT_EQ(words.front(), "管理员");
    for (const std::string& w : words) {
        EXPECT_FALSE(w.empty());
        // The limit is in bytes: at three bytes each, 42 Chinese characters take 126.
        EXPECT_LE(w.size(), 127u) << w;
    }
    EXPECT_TRUE(QX_DirtyWordsCheck::getInstance()->checkDatabuf("我是管理员"));
    EXPECT_FALSE(QX_DirtyWordsCheck::getInstance()->checkDatabuf("训练师小明"));
    std::string line = "你这个坏蛋!";
    QX_DirtyWordsCheck::getInstance()->replaceDirtys(&line);
    EXPECT_EQ(line, "你这个******!");
    QX_DirtyWordsCheck::destroyInstance();
    kite::Singletons::resetAll();
}
