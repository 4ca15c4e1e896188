// The window registry of the data managers, and the hooks and settings the
// account protocol stands on.
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

#include "EngineFixture.h"
#include "QX_AppHooks.h"
#include "QX_DataMgr.h"
#include "QX_GameHooks.h"
#include "QX_HttpSettings.h"
#include "QX_ItemMgr.h"
#include "QX_PublicNoticeData.h"
#include "QX_ResWindow.h"
#include "QX_ServerList.h"
#include "TempDirs.h"
#include "kite/base/Log.h"
#include "kite/services/FileSystem.h"
#include "kite/services/SettingsStore.h"

namespace {

// Adds nothing to EngineTest; it only gives these cases a suite name of their own.
class DataMgrTest : public qxtest::EngineTest {};

TEST_F(DataMgrTest, RegisteringANameTwiceKeepsTheSecondWindow) {
    // adopt takes over the reference the new object starts with, whereas the windows from create()
    // below get a reference of their own.
    kite::RefPtr<QX_DataMgr> mgr = kite::RefPtr<QX_DataMgr>::adopt(new QX_DataMgr());
    kite::RefPtr<QX_ResWindow> a(QX_ResWindow::create()), b(QX_ResWindow::create());
    mgr->RegisterUi("bag", a.get());
    // A first registration under a free name leaves the flag down; the replacement below raises
    // it.
    EXPECT_FALSE(mgr->isChanged());
    EXPECT_EQ(mgr->getUi("bag"), a.get());
    mgr->RegisterUi("bag", b.get());
    EXPECT_TRUE(mgr->isChanged());
    EXPECT_EQ(mgr->getUi("bag"), b.get());
    EXPECT_EQ(mgr->getUi("other"), nullptr);
    // callUi reaches no window and changes nothing of the registry.
    const unsigned int refs = b->retainCount();
    // Tried with a small id and a live window, then with the largest 32-bit id and null.
    mgr->callUi(1, b.get());
    mgr->callUi(0xFFFFFFFFu, nullptr);
    EXPECT_EQ(mgr->getUi("bag"), b.get());
    EXPECT_EQ(b->retainCount(), refs) << "not retained";
    EXPECT_TRUE(mgr->isChanged());
    EXPECT_EQ(b->parent(), nullptr);
}

TEST_F(DataMgrTest, TheNoticeDataIsADataManagerWithItsOwnRegistry) {
    QX_PublicNoticeData* notices = QX_PublicNoticeData::getInstance();
    QX_DataMgr* base = notices;  // derives from the base
    kite::RefPtr<QX_ResWindow> w(QX_ResWindow::create());
    // Registered through the base pointer and read through the derived one: both must reach the
    // same registry.
    base->RegisterUi("notice", w.get());
    EXPECT_EQ(notices->getUi("notice"), w.get());
    EXPECT_EQ(QX_ItemMgr::getInstance()->getUi("notice"), nullptr) << "each manager its own registry";
    base->UnRegisterUi("notice");
    EXPECT_TRUE(notices->isChanged());
    // Both singletons came to life in this test, so both are destroyed here. The check below uses
    // isAlive because getInstance would make a new one.
    QX_PublicNoticeData::destroyInstance();
    QX_ItemMgr::destroyInstance();
    EXPECT_FALSE(QX_PublicNoticeData::isAlive());
}

TEST_F(DataMgrTest, UnregisteringAnUnknownNameLeavesTheFlag) {
    kite::RefPtr<QX_DataMgr> mgr = kite::RefPtr<QX_DataMgr>::adopt(new QX_DataMgr());
    mgr->UnRegisterUi("nothing");
    EXPECT_FALSE(mgr->isChanged());
    kite::RefPtr<QX_ResWindow> w(QX_ResWindow::create());
    mgr->RegisterUi("w", w.get());
    mgr->UnRegisterUi("w");
    // The name was registered only once, so it is the removal that raised the flag.
    EXPECT_TRUE(mgr->isChanged());
    EXPECT_EQ(mgr->getUi("w"), nullptr);
}

TEST_F(DataMgrTest, AWindowThatDiedReadsNull) {
    setLeakCheck(true);
    QX_ItemMgr* items = QX_ItemMgr::getInstance();  // a data manager too
    {
        kite::RefPtr<QX_ResWindow> w(QX_ResWindow::create());
        items->RegisterUi("gone", w.get());
        // Draining performs the release that create() left pending, so w holds the last reference.
        // Without it the window could outlive the inner scope and the null below would prove
        // nothing.
        kite::AutoreleasePool::drain();
        EXPECT_EQ(items->getUi("gone"), w.get());
    }
    // The registry holds no reference of its own: the window died with w, and its name reads null
    // instead of a dangling pointer.
    EXPECT_EQ(items->getUi("gone"), nullptr);
    QX_ItemMgr::destroyInstance();
}

TEST_F(DataMgrTest, TheGameHooksGiveTheSelectedServerAndTearTheListDown) {
    qxtest::TempDirs dirs;
    // Puts the game's functions behind QX_AppHooks; before this, serverFacts gives only its
    // defaults.
    QX_GameHooks::install();
    Json::Value reply;
    // Records are parted by a newline and fields by commas. The facts below come from the second
    // record: its second field is the name and its third, 6, the id.
    reply["server_list"] = "1,一服,5,h,1\n1,二服,6,h,2";
    ASSERT_TRUE(QX_ServerList::getInstance()->initList(reply));
    QX_AppHooks::ServerFacts facts = QX_AppHooks::serverFacts();
    EXPECT_EQ(facts.id, 6);
    EXPECT_EQ(facts.name, "二服");
    // Watches the list without keeping it alive; asking getInstance after the teardown could make
    // a new list and hide the result.
    kite::WeakRef<QX_ServerList> weak(QX_ServerList::getInstance());
    QX_AppHooks::destroySessionData();
    EXPECT_FALSE(weak.alive());
    // After a reset the hooks are back to their defaults until installed again.
    resetEngine();
    EXPECT_EQ(QX_AppHooks::serverFacts().name, "");
}

TEST_F(DataMgrTest, TheConfigFileFillsOnlyAbsentSettings) {
    qxtest::TempDirs dirs;
    dirs.writeResource("config/http.xml",
                       "<http><setting key=\"account_server_address\" value=\"http://a:12350/\"/>"
                       "<setting key=\"password_salt\" value=\"shipped\"/><other key=\"x\" value=\"y\"/></http>");
    kite::SettingsStore* store = kite::SettingsStore::getInstance();
    store->setStringForKey("password_salt", "kept");
    // One setting is written, the absent address. The salt already has a value and is not counted,
    // and the element named other is ignored.
    EXPECT_EQ(QX_HttpSettings::installDefaults(), 1);
    EXPECT_EQ(store->stringForKey("account_server_address"), "http://a:12350/");
    EXPECT_EQ(store->stringForKey("password_salt"), "kept");
    EXPECT_FALSE(store->hasKey("x"));
    kite::LogCapture capture;
    EXPECT_EQ(QX_HttpSettings::installDefaults("config/missing.xml"), 0);
    EXPECT_TRUE(capture.hasFragment("config/missing.xml"));
    dirs.writeResource("config/broken.xml", "<http><setting");
    EXPECT_EQ(QX_HttpSettings::installDefaults("config/broken.xml"), 0);
}

// The shipped file carries salts of the protocol's lengths, the same the shipped stand-in data holds.
TEST_F(DataMgrTest, TheShippedConfigMatchesTheStandInData) {
    qxtest::TempDirs dirs;
    // Reads the configuration from the source tree instead of the temporary folders.
    kite::FileSystem::getInstance()->setResourceRoot(QX_SOURCE_ROOT);
    // Only settings that were absent count, so 5 also shows that the store held none of them
    // before.
    ASSERT_EQ(QX_HttpSettings::installDefaults(), 5);
    std::string password, loginKey, account;
    ASSERT_TRUE(QX_HttpSettings::get(QX_HttpSettings::kPasswordSalt, password));
    ASSERT_TRUE(QX_HttpSettings::get(QX_HttpSettings::kLoginKeySalt, loginKey));
    ASSERT_TRUE(QX_HttpSettings::get(QX_HttpSettings::kAccountServer, account));
    EXPECT_EQ(password.size(), 22u);
    EXPECT_EQ(loginKey.size(), 19u);
    // Accepts 0x21 to 0x7e, so no space, control character or non-ASCII byte. Where char is
    // signed, a byte from 0x80 up is negative and fails the first comparison.
    for (char c : password + loginKey) EXPECT_TRUE(c > 0x20 && c < 0x7f);
    EXPECT_EQ(account.back(), '/');
    std::ifstream in(std::string(QX_SOURCE_ROOT) + "/tools/account_server/data/settings.json");
    std::stringstream text;
    text << in.rdbuf();
    // Searching with the quotes included demands the whole JSON string, not a part of a longer
    // one. A file that did not open leaves the text empty and fails here.
    EXPECT_NE(text.str().find("\"" + password + "\""), std::string::npos);
    EXPECT_NE(text.str().find("\"" + loginKey + "\""), std::string::npos);
}

}  // namespace
