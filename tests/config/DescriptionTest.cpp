/*
 * Checks the description tables from file to screen. An index, config.xml, names the table files;
 * QX_GameInfo then finds a text by file, id and column, and a DescriptionCommonUnit converts the
 * column selected in it. The first fixture writes an index and tables with odd rows on purpose,
 * while the second runs a scene in which a looked-up text appears as a toast or a box. Those go
 * through hooks that the fixture installs, and the last test takes the hooks away again.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "DescriptionCommonUnit.h"
#include "EngineFixture.h"
#include "QX_AppHooks.h"
#include "QX_DescriptionCommonTable.h"
#include "QX_GameHooks.h"
#include "QX_GameInfo.h"
#include "QX_Message.h"
#include "QX_MessageBox2.h"
#include "QX_MessageBox4.h"
#include "TempDirs.h"
#include "kite/base/Log.h"
#include "kite/render/TtfLabel.h"
#include "kite/services/FileSystem.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/ControlButton.h"

namespace {

class Description : public ConfigFixture {
protected:
    void SetUp() override {
        // Comes first because it creates the directories that the writes below need.
        ConfigFixture::SetUp();
        // The odd rows each stand for a rule: a table listed twice, a path that is not the first
        // attribute, a path that leaves the folder, and a file that does not exist.
        writePlain("config/description/config.xml",
                   "<config>\n"
                   "  <file path=\"BGM.xml\"/>\n"
                   "  <file path=\"popup_message.xml\"/>\n"
                   "  <file name=\"ignored.xml\" path=\"ignored.xml\"/>\n"
                   "  <file path=\"BGM.xml\"/>\n"
                   "  <file path=\"sub/currency.xml\"/>\n"
                   "  <file path=\"../secret.xml\"/>\n"
                   "  <file path=\"missing.xml\"/>\n"
                   "</config>\n");
        // The index says BGM.xml, but the data lies in the scrambled BGM.cb; lookups keep using
        // the .xml name. The rows bring a repeated attribute, a repeated id 7, an id above 16 bits
        // and an element without attributes.
        writeScrambled("config/description/BGM.cb",
                       "<BGM>\n"
                       "  <sound id=\"0\" filepath=\"music/main.mp3\" loop=\"TRUE\"/>\n"
                       "  <sound key=\"7\" filepath=\"music/login.mp3\" filepath=\"dup\" loop=\"yes\"/>\n"
                       "  <sound id=\"7\" filepath=\"music/second.mp3\"/>\n"
                       "  <sound id=\"65540\" filepath=\"wrapped\" count=\" -12x\"/>\n"
                       "  <empty/>\n"
                       "</BGM>\n");
        writePlain("config/description/popup_message.xml",
                   "<popup>\n"
                   "  <msg id=\"23\" 汉语=\"提示\"/>\n"
                   "  <msg id=\"5\" 汉语=\"等级不足\"/>\n"
                   "</popup>\n");
        writePlain("config/description/sub/currency.xml", "<c><i id=\"1\" Icon=\"gold.png\"/></c>");
        // This file and the next exist, so an empty lookup shows that their index rows were passed
        // over and not that the files were missing.
        writePlain("config/description/ignored.xml", "<c><i id=\"1\" Icon=\"never\"/></c>");
        writePlain("config/secret.xml", "<c><i id=\"1\" Icon=\"outside\"/></c>");
    }
};

}  // namespace

TEST_F(Description, LookupsByFileIdAndColumn) {
    struct Case {
        const char* file;
        unsigned short id;
        const char* column;
        const char* value;
    };
    const Case cases[] = {
        {"BGM.xml", 0, "filepath", "music/main.mp3"},
        {"BGM.xml", 7, "filepath", "music/login.mp3"},  // id from a first attribute of any name; first entry wins
        {"BGM.xml", 4, "filepath", "wrapped"},          // 65540 wraps to 4
        {"BGM.xml", 0, "id", ""},                       // the id is not a column
        {"BGM.xml", 0, "absent", ""},
        {"BGM.xml", 99, "filepath", ""},
        {"popup_message.xml", 5, "汉语", "等级不足"},
        {"sub/currency.xml", 1, "Icon", "gold.png"},
        {"ignored.xml", 1, "Icon", ""},                 // its first attribute is not "path"
        {"../secret.xml", 1, "Icon", ""},               // climbs out of the folder: refused
        {"missing.xml", 1, "Icon", ""},
        {"unlisted.xml", 1, "Icon", ""},
    };
    for (const Case& c : cases) {
        // An unknown file, id or column gives the same empty string, so this call cannot tell
        // which of them was missing.
        EXPECT_EQ(QX_GameInfo::GetConfigValue(c.file, c.id, c.column), c.value) << c.file << " " << c.id << " " << c.column;
    }
    EXPECT_EQ(QX_GameInfo::GetDescription("popup_message.xml", 23), "提示");
    // The pointer form does tell: null means there is no entry with that id.
    EXPECT_EQ(QX_GameInfo::GetConfigCommon("BGM.xml", 99), nullptr);
    EXPECT_NE(QX_GameInfo::GetConfigCommon("BGM.xml", 0), nullptr);
}

TEST_F(Description, SelectedValueConversions) {
    DescriptionCommonUnit* main = QX_GameInfo::GetConfigCommon("BGM.xml", 0);
    ASSERT_NE(main, nullptr);
    // queryValue also selects the column. toBoolean, toString and toInt take no name and work on
    // the value selected last.
    EXPECT_EQ(main->queryValue("loop"), "TRUE");
    EXPECT_TRUE(main->toBoolean());
    EXPECT_EQ(main->toString(), "true");  // lower-cased in place
    // The lower-casing touched the selected value alone; the stored column still has its capitals.
    EXPECT_EQ(main->valueOf("loop"), "TRUE");

    DescriptionCommonUnit* login = QX_GameInfo::GetConfigCommon("BGM.xml", 7);
    ASSERT_NE(login, nullptr);
    login->queryValue("loop");
    EXPECT_FALSE(login->toBoolean());
    // Selecting a missing column replaces the earlier selection with empty text, so the value of
    // loop does not linger and the conversions fall back to an empty string and 0.
    login->queryValue("absent");
    EXPECT_EQ(login->toString(), "");
    EXPECT_EQ(login->toInt(), 0);
    EXPECT_FALSE(login->contains("absent"));
    EXPECT_TRUE(login->contains("filepath"));

    struct Case {
        const char* text;
        int value;
    };
    // parseInt skips leading blanks, accepts a sign and stops at the first non-digit, so " -12x"
    // gives -12. Values too large for an int end at its limits. The lowest one is written as a
    // subtraction because 2147483648 itself does not fit an int.
    for (const Case& c : {Case{"42", 42}, Case{" -12x", -12}, Case{"+7", 7}, Case{"abc", 0}, Case{"", 0},
                          Case{"99999999999", 2147483647}, Case{"-99999999999", -2147483647 - 1}}) {
        EXPECT_EQ(DescriptionCommonUnit::parseInt(c.text), c.value) << c.text;
    }
    DescriptionCommonUnit unit;
    // The first value of a key stays. The sound row with two filepath attributes depends on the
    // same rule.
    unit.insertPair("k", "first");
    unit.insertPair("k", "second");
    EXPECT_EQ(unit.queryValue("k"), "first");
}

TEST_F(Description, TablesLoadOnceAndMissingIndexLoadsNothing) {
    QX_DescriptionCommonTable* table = QX_DescriptionCommonTable::getInstance();
    EXPECT_TRUE(table->hasTable("BGM.xml"));
    EXPECT_TRUE(table->hasTable("missing.xml"));  // listed, so looked up, but empty
    // A refused path is not registered at all, unlike a listed file that is merely absent.
    EXPECT_FALSE(table->hasTable("../secret.xml"));
    // Listed again: nothing is reloaded, so entries stay the same objects.
    DescriptionCommonUnit* before = table->getDesCommon("BGM.xml", 0);
    // A reload would build new entries and leave pointers that callers already hold dangling;
    // comparing the addresses shows that it does not happen.
    table->loadDesCommon("BGM.xml");
    EXPECT_EQ(table->getDesCommon("BGM.xml", 0), before);

    // The index is read once per instance, so its removal shows only after the instance is
    // destroyed and the next lookup builds a new one.
    QX_DescriptionCommonTable::destroyInstance();
    kite::FileSystem::removeFile(root() + "config/description/config.xml");
    // Has to exist before the lookup, which is what triggers the failing read.
    kite::LogCapture log;
    EXPECT_EQ(QX_GameInfo::GetConfigValue("BGM.xml", 0, "filepath"), "");
    EXPECT_TRUE(log.has("[read xml failed:config/description/config.xml]"));
}

namespace {

// A running scene with the layouts of the confirm box and the toast, and a
// small popup_message table.
class DescriptionShortcuts : public qxtest::FramePumpTest {
protected:
    void SetUp() override {
        qxtest::FramePumpTest::SetUp();
        QX_GameHooks::installServices();  // the game's message boxes, as launch installs them
        dirs_ = std::make_unique<qxtest::TempDirs>();
        // The boxes look for their layouts under the resource root, so the fixture copies are
        // written there under the same names before a box is built.
        for (const char* layout : {QX_MessageBox2::kLayoutFile, QX_MessageBox4::kLayoutFile}) {
            std::vector<unsigned char> bytes;
            ASSERT_TRUE(kite::FileSystem::readFile(std::string(QX_TEST_FIXTURES "/layouts/") + layout, bytes));
            dirs_->writeResource(layout, std::string(bytes.begin(), bytes.end()));
        }
        dirs_->writeResource("config/description/config.xml", "<config><file path=\"popup_message.xml\"/></config>");
        dirs_->writeResource("config/description/popup_message.xml",
                             "<popup><msg id=\"23\" 汉语=\"提示\"/><msg id=\"5\" 汉语=\"等级不足\"/></popup>");
    }
    void TearDown() override {
        // The base class is torn down while the files are still there; the directories go last, as
        // in ConfigFixture.
        qxtest::FramePumpTest::TearDown();
        dirs_.reset();
    }
    std::unique_ptr<qxtest::TempDirs> dirs_;
};

}  // namespace

TEST_F(DescriptionShortcuts, ShowTheToastAndTheOneButtonBoxOnTheRunningScene) {
    QX_GameInfo::ShowWndTipLite("popup_message.xml", 5);
    // The cast gives null both when no child has the tag and when the child is of another class,
    // so one assertion covers both.
    auto* toast = dynamic_cast<QX_MessageBox4*>(scene()->childByTag(QX_Message::kToastTag));
    ASSERT_NE(toast, nullptr);
    EXPECT_STREQ(toast->getTextLabel()->string(), "等级不足");

    // Id 5 chooses the text. The expected title is what the fixture stores under id 23, so the box
    // needs both rows.
    QX_GameInfo::ShowWndTip("popup_message.xml", 5, "确定", kite::Point(3, 4));
    auto* box = dynamic_cast<QX_MessageBox2*>(scene()->childByTag(QX_Message::kPopupTag));
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->getTitleLabel()->string(), "提示");
    EXPECT_STREQ(box->getTextLabel()->string(), "等级不足");
    EXPECT_TRUE(box->getOk2Button()->isVisible());
    EXPECT_FALSE(box->getCancelButton()->isVisible());
    EXPECT_EQ(box->getOk2Button()->titleForState(kite::ControlState::Normal), "确定");
    // The press is handled within the call: the box is already gone from the scene at the next
    // line, with no frame run in between.
    kite::UiTestDriver::pressButton(box->getOk2Button());  // no callback: the box just closes
    EXPECT_EQ(scene()->childByTag(QX_Message::kPopupTag), nullptr);
}

// The core reaches the boxes only through the services the game installs: without
// them nothing is shown and the text is logged, and the tutorial counts as over.
TEST_F(DescriptionShortcuts, WithoutTheGamesServicesNothingIsShownAndTheTextIsLogged) {
    // Undoes what SetUp installed. It has to come before the first call, or the boxes would still
    // appear.
    QX_AppHooks::resetHooks();
    kite::LogCapture log;
    QX_GameInfo::ShowWndTipLite("popup_message.xml", 5);
    QX_GameInfo::ShowWndTip("popup_message.xml", 5, "确定");
    // The scene must have no children at all, which also rules out a leftover node without a known
    // tag.
    EXPECT_TRUE(scene()->children().empty());
    EXPECT_TRUE(log.hasFragment("the toast \"等级不足\" is not shown"));
    EXPECT_TRUE(log.hasFragment("the box \"等级不足\" is not shown"));
    // A caller that uses the returned box has to check for null, since that is the answer when no
    // service is installed.
    EXPECT_EQ(QX_AppHooks::showConfirmBox("", "x", "确定", scene(), nullptr), nullptr);
    // With no hook behind them these two calls simply have to return.
    QX_AppHooks::removeAllMessages();
    QX_AppHooks::completeTutorialStep();
    EXPECT_TRUE(QX_AppHooks::isTutorialOver());
}
