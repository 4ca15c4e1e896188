// The host's Java side: the device facts it answers with, as the game's
// bridges read them.
#include "HostPhone.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "OCandCppHelper.h"
#include "TempDirs.h"
#include "kite/services/FileSystem.h"
#include "kite/services/JavaBridge.h"
#include "kite/services/SettingsStore.h"

namespace {

bool isHex(const std::string& s) { return s.find_first_not_of("0123456789abcdef") == std::string::npos; }

class HostPhoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        kite::FileSystem::getInstance()->setWritablePath(dirs_.writable());
        qxhost::installPhone();
    }
    void TearDown() override { kite::JavaBridge::install(nullptr); }
    qxtest::TempDirs dirs_;
};

TEST_F(HostPhoneTest, TheDeviceIdIsMadeOnceAndKeptInTheDeviceFolder) {
    const std::string id = OCandCppHelper::getUniString();
    ASSERT_EQ(id.size(), 32u);
    EXPECT_TRUE(isHex(id));
    std::ifstream kept(dirs_.writable() + "device/device_id");
    std::string line;
    ASSERT_TRUE(std::getline(kept, line));
    EXPECT_EQ(line, id);
    // A new start of the host (a new bridge) reads the same id back.
    qxhost::installPhone();
    EXPECT_EQ(OCandCppHelper::getUniString(), id);
    EXPECT_EQ(qxhost::deviceIdIn(dirs_.writable()), id);
    // A damaged file gives a new id, kept in its place.
    kite::FileSystem::writeFile(dirs_.writable() + "device/device_id", std::string("not an id\n"));
    const std::string fresh = qxhost::deviceIdIn(dirs_.writable());
    EXPECT_NE(fresh, id);
    EXPECT_EQ(qxhost::deviceIdIn(dirs_.writable()), fresh);
}

TEST_F(HostPhoneTest, TheMacAndTheVersionAreMadeFromTheDeviceAndThePackage) {
    EXPECT_EQ(qxhost::macOf("0123456789abcdef0123456789abcdef"), "02:01:23:45:67:89");
    EXPECT_EQ(qxhost::macOf(""), "02:00:00:00:00:00");
    dirs_.writeResource("version/res.xml", "<?xml version=\"1.0\"?>\n<res svnversion=\"137\"/>\n");
    EXPECT_EQ(qxhost::versionIn(dirs_.root()), "1.0.137");
    dirs_.writeResource("version/res.xml", "<res/>");
    EXPECT_EQ(qxhost::versionIn(dirs_.root()), "1.0.0");
    EXPECT_EQ(qxhost::versionIn(dirs_.root() + "nowhere"), "1.0.0");
    // A setting takes the version's place; the product name and project id come from settings too.
    kite::SettingsStore* store = kite::SettingsStore::getInstance();
    store->setStringForKey("device_version", "2.3.4");
    store->setStringForKey("device_product_name", "qxtest");
    store->setStringForKey("device_project_id", "7");
    EXPECT_EQ(OCandCppHelper::getVervion(), "2.3.4");
    EXPECT_EQ(OCandCppHelper::getProjectName(), "qxtest");
    EXPECT_EQ(OCandCppHelper::getProjectID(), "7");
    store->removeKey("device_version");
    store->removeKey("device_product_name");
    store->removeKey("device_project_id");
    EXPECT_EQ(OCandCppHelper::getProjectName(), "qxclient");
    EXPECT_EQ(OCandCppHelper::getProjectID(), "1");
    EXPECT_TRUE(OCandCppHelper::isconnectWIFI());
    EXPECT_FALSE(OCandCppHelper::isconnect3G());
}

}  // namespace
