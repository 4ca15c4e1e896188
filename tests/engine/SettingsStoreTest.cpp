/*
 * Checks that the settings store hands back typed values, saves them to one file and starts again
 * from that file. Each test reaches the store through getInstance(); to test a reload it drops the
 * instance first, so the next getInstance() has to read the disk and a value that is still there
 * came through the file, not from memory. The fixture supplies the writable directory and the path
 * where tests look for the file or damage it.
 */
#include "kite/services/SettingsStore.h"

#include <gtest/gtest.h>
#include <string>

#include "TempDirs.h"
#include "kite/base/Log.h"
#include "kite/services/FileSystem.h"
#include "kite/testing/EngineTestHooks.h"

namespace {

using kite::SettingsStore;

class SettingsStoreTest : public ::testing::Test {
protected:
    qxtest::TempDirs dirs;
    std::string file() const { return dirs.writable() + SettingsStore::kFileName; }
};

TEST_F(SettingsStoreTest, TypedValuesWithDefaults) {
    SettingsStore* s = SettingsStore::getInstance();
    // These reads come before any write, so they show the fallback for a missing key: the second
    // argument if given, otherwise false for a bool.
    EXPECT_FALSE(s->boolForKey("musicOff"));
    EXPECT_TRUE(s->boolForKey("musicOff", true));
    EXPECT_EQ(s->integerForKey("PreLevel", 7), 7);
    EXPECT_FLOAT_EQ(s->floatForKey("f", 0.5f), 0.5f);
    EXPECT_EQ(s->stringForKey("PACKEAGE", "com/x/"), "com/x/");

    s->setBoolForKey("musicOff", true);
    s->setIntegerForKey("PreLevel", -42);
    s->setFloatForKey("speed", 0.1f);
    s->setStringForKey("UserName", "玩家一");
    EXPECT_TRUE(s->boolForKey("musicOff"));
    EXPECT_EQ(s->integerForKey("PreLevel"), -42);
    EXPECT_FLOAT_EQ(s->floatForKey("speed"), 0.1f);
    EXPECT_EQ(s->stringForKey("UserName"), "玩家一");
    // A value of another type reads as the default, never as garbage.
    EXPECT_EQ(s->integerForKey("UserName", 3), 3);
    EXPECT_TRUE(s->boolForKey("PreLevel", true));
    EXPECT_FLOAT_EQ(s->floatForKey("UserName", 2.0f), 2.0f);
}

TEST_F(SettingsStoreTest, FlushPersistsEveryKindOfKeyAndValueAcrossInstances) {
    SettingsStore* s = SettingsStore::getInstance();
    s->setIntegerForKey("speedup1001", 2);
    s->setStringForKey("key with <markup> & \"quotes\"", "a<b>&c\n  second line ");
    s->setStringForKey("", "empty key");
    s->setBoolForKey("soundOff", false);
    EXPECT_TRUE(s->isDirty());
    ASSERT_TRUE(s->flush());
    EXPECT_FALSE(s->isDirty());
    EXPECT_TRUE(kite::FileSystem::isRegularFile(file()));

    SettingsStore::discardInstance();
    s = SettingsStore::getInstance();
    EXPECT_EQ(s->integerForKey("speedup1001"), 2);
    EXPECT_EQ(s->stringForKey("key with <markup> & \"quotes\""), "a<b>&c\n  second line ");
    EXPECT_EQ(s->stringForKey(""), "empty key");
    EXPECT_FALSE(s->boolForKey("soundOff", true));
}

TEST_F(SettingsStoreTest, TextXmlCannotCarryNeverCostsTheOtherEntries) {
    // The explicit length 3 keeps the text after the NUL, where a plain literal would end. "a\x01"
    // "b" is split because a hex escape takes every hex digit after it, and b is one.
    const std::string odd[] = {
        std::string("a\x01" "b"),       // a control character
        std::string("a\0b", 3),          // a NUL byte
        std::string("x\xff\xfey"),       // not UTF-8
        std::string("\xef\xbf\xbf"),     // U+FFFF
        std::string("a\r\nb"),           // carriage return kept as it is
    };
    SettingsStore* s = SettingsStore::getInstance();
    s->setStringForKey("good", "kept");
    for (size_t i = 0; i < sizeof odd / sizeof odd[0]; ++i) s->setStringForKey("v" + std::to_string(i), odd[i]);
    s->setStringForKey(std::string("k\x02", 2), "odd key");
    ASSERT_TRUE(s->flush());

    SettingsStore::discardInstance();
    // Capture starts before getInstance() because loading happens there; started later, it would
    // miss a complaint about the file.
    kite::LogCapture capture;
    s = SettingsStore::getInstance();
    EXPECT_FALSE(capture.hasFragment("SettingsStore"));
    EXPECT_EQ(s->stringForKey("good"), "kept");
    for (size_t i = 0; i < sizeof odd / sizeof odd[0]; ++i) EXPECT_EQ(s->stringForKey("v" + std::to_string(i)), odd[i]) << i;
    EXPECT_EQ(s->stringForKey(std::string("k\x02", 2)), "odd key");
}

TEST_F(SettingsStoreTest, UnflushedChangesAreKeptOnlyByAnOrderlyExit) {
    SettingsStore::getInstance()->setIntegerForKey("FeedBackTime", 5);
    SettingsStore::discardInstance();  // a test reset: nothing written
    EXPECT_FALSE(SettingsStore::getInstance()->hasKey("FeedBackTime"));
    SettingsStore::getInstance()->setIntegerForKey("FeedBackTime", 6);
    SettingsStore::destroyInstance();  // application exit: flushed
    EXPECT_EQ(SettingsStore::getInstance()->integerForKey("FeedBackTime"), 6);
}

TEST_F(SettingsStoreTest, CorruptOrForeignFilesGiveAnEmptyStoreAndALogLine) {
    const char* contents[] = {"<settings><entry key=\"a\">1</entry>", "not xml at all", "<other/>", ""};
    for (const char* c : contents) {
        // The discard comes first because a live store would not read the damaged file. It also
        // writes nothing, so it cannot disturb the contents put there next.
        SettingsStore::discardInstance();
        ASSERT_TRUE(kite::FileSystem::writeFile(file(), std::string(c)));
        kite::LogCapture capture;
        SettingsStore* s = SettingsStore::getInstance();
        // The first text holds a complete entry for "a" before it breaks off, so a partial load
        // would show here.
        EXPECT_FALSE(s->hasKey("a")) << c;
        EXPECT_TRUE(capture.hasFragment("SettingsStore")) << c;
        // A store that began from a bad file must still save over it. The last pass leaves "2" on
        // disk, which the reload after the loop reads back.
        s->setStringForKey("a", "2");
        EXPECT_TRUE(s->flush());
    }
    SettingsStore::discardInstance();
    EXPECT_EQ(SettingsStore::getInstance()->stringForKey("a"), "2");
}

TEST_F(SettingsStoreTest, ResetForTestsEmptiesTheStoreAndItsFile) {
    SettingsStore* s = SettingsStore::getInstance();
    s->setBoolForKey("isGameInitOver", true);
    // Writes the file, so that its absence after the reset means it was removed.
    s->flush();
    kite::EngineTestHooks::resetSettings();
    // The pointer from before the reset is used again, so the hook has to empty this instance in
    // place, not replace it.
    EXPECT_FALSE(s->hasKey("isGameInitOver"));
    EXPECT_FALSE(kite::FileSystem::isRegularFile(file()));
}

}  // namespace
