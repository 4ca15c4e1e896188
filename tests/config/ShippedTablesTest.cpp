// The tables under tests/fixtures/config were scrambled by a separate tool:
// they open only while the reader keeps the shipped format.
#include <gtest/gtest.h>
#include <string>

#include "QX_DirtyWordsCheck.h"
#include "QX_GameInfo.h"
#include "QX_XmlFile.h"
#include "kite/base/Object.h"
#include "kite/base/Singletons.h"
#include "kite/services/FileSystem.h"

namespace {

// Points the resource root at the fixture tables and clears the search paths, so files are looked
// up from that root. The singletons are reset on both sides, which keeps a table cached by one
// test away from the next.
class ShippedTables : public ::testing::Test {
protected:
    void SetUp() override {
        kite::Singletons::resetAll();
        kite::FileSystem::getInstance()->setSearchPaths({});
        kite::FileSystem::getInstance()->setResourceRoot(std::string(QX_TEST_FIXTURES) + "/config/");
    }
    void TearDown() override {
        // Autoreleased files and arrays go first, while the singletons still exist.
        kite::AutoreleasePool::drain();
        kite::Singletons::resetAll();
    }
};

}  // namespace

TEST_F(ShippedTables, ScrambledTablesOpen) {
    // These lookups pass the bare table name, while the create call further down spells out the
    // path below the resource root.
    EXPECT_EQ(QX_GameInfo::GetConfigValue("BGM.xml", 0, "filepath"), "sound/music_main.mp3");
    EXPECT_EQ(QX_GameInfo::GetConfigValue("BGM.xml", 7, "filepath"), "sound/music_login.mp3");
    EXPECT_EQ(QX_GameInfo::GetDescription("popup_message.xml", 23), "提示");
    EXPECT_TRUE(QX_DirtyWordsCheck::getInstance()->checkDatabuf("你这个坏蛋"));
    EXPECT_FALSE(QX_DirtyWordsCheck::getInstance()->checkDatabuf("你好"));

    QX_XmlFile* bgm = QX_XmlFile::create("config/description/BGM.xml");
    // A table that does not open ends the test here, before bgm is used.
    ASSERT_NE(bgm, nullptr);
    kite::ObjectArray* sounds = kite::ObjectArray::create();
    EXPECT_TRUE(bgm->queryNodesByName("BGM|sound", sounds));
    // Eighteen entries agree with the lookups in this test, which run from 0 to 17.
    EXPECT_EQ(sounds->count(), 18u);
    EXPECT_EQ(QX_GameInfo::GetConfigValue("BGM.xml", 16, "filepath"), "sound/music_running.mp3");
    EXPECT_EQ(QX_GameInfo::GetConfigValue("BGM.xml", 17, "filepath"), "sound/effect_reward.mp3");
    EXPECT_EQ(QX_GameInfo::GetConfigValue("BGM.xml", 15, "filepath"), "sound/effect_breakthrough.mp3");
    EXPECT_EQ(QX_GameInfo::GetConfigValue("BGM.xml", 11, "filepath"), "sound/effect_enhance.mp3");
    EXPECT_EQ(QX_GameInfo::GetConfigValue("BGM.xml", 12, "filepath"), "sound/effect_rankup.mp3");
}
