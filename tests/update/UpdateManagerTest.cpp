// The engine's resource-update manager: download into the storage folder,
// unpacking with the entry checks, notifications on the main thread, errors,
// cancelling, and the class-wide search-path operations.
#include <sys/stat.h>

#include <thread>

#include "UpdateFixture.h"
#include "kite/services/SettingsStore.h"
#include "kite/services/UpdateManager.h"

using kite::UpdateManager;
using qxtest::ZipItem;

namespace {

class Recorder : public kite::Object, public kite::UpdateManagerDelegate {
public:
    explicit Recorder(std::thread::id main) : main_(main) {}
    void onError(int code) override { record("error " + std::to_string(code)); }
    void onProgress(int percent) override {
        percents.push_back(percent);
        record("progress");
    }
    void onSuccess() override { record("success"); }
    bool ended() const { return !events.empty() && events.back() != "progress"; }
    std::string last() const { return events.empty() ? "" : events.back(); }

    std::vector<std::string> events;
    std::vector<int> percents;
    bool offMain = false;

private:
    void record(const std::string& e) {
        if (std::this_thread::get_id() != main_) offMain = true;
        events.push_back(e);
    }
    std::thread::id main_;
};

int modeOf(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

std::vector<ZipItem> goodPatch() {
    return {{"version/res.xml", "<res svnversion=\"15\"/>"},
            {"texture/", "", ZipItem::Folder},
            {"texture/hero.png", std::string(300000, 'p')},
            {"config/a/b/deep.xml", "<deep/>"}};
}

}  // namespace

class UpdateManagerTest : public UpdateTest {
protected:
    void SetUp() override {
        UpdateTest::SetUp();
        recorder_ = kite::RefPtr<Recorder>::adopt(new Recorder(std::this_thread::get_id()));
        storage_ = dirs_->writable() + "store/";
    }
    std::unique_ptr<UpdateManager> manager(const std::string& url) {
        std::unique_ptr<UpdateManager> m(new UpdateManager(url, "", storage_));
        m->setDelegate(recorder_.get());
        m->setConnectTimeout(2);
        return m;
    }
    kite::RefPtr<Recorder> recorder_;
    std::string storage_;
};

TEST_F(UpdateManagerTest, DownloadUnpacksIntoTheStorageFolderAndReportsOnTheMainThread) {
    auto m = manager(servePatch("good.zip", goodPatch()));
    m->setDownloadedVersion("15");
    kite::FileSystem::getInstance()->setSearchPaths({"res/"});
    ASSERT_TRUE(m->update());
    EXPECT_TRUE(m->isRunning());
    EXPECT_FALSE(m->update()) << "a second run while one is under way";
    ASSERT_TRUE(pumpUntil([&] { return recorder_->ended(); }));

    EXPECT_EQ(recorder_->last(), "success");
    EXPECT_FALSE(recorder_->offMain);
    ASSERT_FALSE(recorder_->percents.empty());
    EXPECT_TRUE(std::is_sorted(recorder_->percents.begin(), recorder_->percents.end()));
    EXPECT_EQ(recorder_->percents.back(), 100);
    EXPECT_FALSE(m->isRunning());

    EXPECT_EQ(qxtest::listTree(storage_),
              (std::vector<std::string>{"config/", "config/a/", "config/a/b/", "config/a/b/deep.xml", "texture/",
                                        "texture/hero.png", "version/", "version/res.xml"}))
        << "the package file is deleted after unpacking";
    EXPECT_EQ(readFile(storage_ + "texture/hero.png").size(), 300000u);
    for (const char* folder : {"", "texture", "config/a/b", "version"})
        EXPECT_EQ(modeOf(storage_ + folder), 0700) << folder;
    EXPECT_EQ(modeOf(storage_ + "version/res.xml"), 0600);
    EXPECT_EQ(kite::SettingsStore::getInstance()->getStringForKey(UpdateManager::kVersionKey), "15");
    EXPECT_EQ(kite::FileSystem::getInstance()->getSearchPaths(), (std::vector<std::string>{storage_, "res/"}));
}

// Each hostile entry sits between two good ones: the whole package is refused
// and nothing is written anywhere under the test's folders.
TEST_F(UpdateManagerTest, HostileEntriesRefuseThePackageBeforeAnyWrite) {
    struct Case {
        const char* what;
        ZipItem item;
    };
    const std::vector<Case> cases = {
        {"parent", {"../x", "evil"}},
        {"absolute", {"/tmp/qx-evil-absolute", "evil"}},
        {"inner parent", {"a/../../x", "evil"}},
        {"backslash parent", {"..\\x", "evil"}},
        {"symbolic link", {"link", "/etc", ZipItem::Link}},
        {"link then file through it", {"sub/l", "..", ZipItem::Link}},
    };
    const std::string base = dirs_->writable();
    kite::FileSystem::createDirectory(storage_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string zip = base + "hostile.zip";
        ASSERT_TRUE(qxtest::writeZip(zip, {{"first.txt", "1"}, c.item, {"last/after.txt", "2"}}));
        const std::vector<std::string> before = qxtest::listTree(dirs_->root() + "..");
        EXPECT_EQ(UpdateManager::unpack(zip, storage_, UpdateManager::Limits()), UpdateManager::kUncompress);
        EXPECT_EQ(qxtest::listTree(dirs_->root() + ".."), before);
        EXPECT_TRUE(qxtest::listTree(storage_).empty());
        EXPECT_NE(modeOf("/tmp/qx-evil-absolute"), 0600);
    }
}

TEST_F(UpdateManagerTest, EntryCountAndUnpackedSizeAreBounded) {
    const std::string zip = dirs_->writable() + "big.zip";
    std::vector<ZipItem> items;
    for (int i = 0; i < 5; ++i) items.push_back({"f" + std::to_string(i), std::string(1000, 'x')});
    ASSERT_TRUE(qxtest::writeZip(zip, items));
    kite::FileSystem::createDirectory(storage_);
    struct Case {
        size_t entries;
        uint64_t bytes;
        int result;
    };
    for (const Case& c : {Case{4, 1u << 20, UpdateManager::kUncompress}, Case{5, 4999, UpdateManager::kUncompress},
                          Case{5, 5000, UpdateManager::kDone}}) {
        UpdateManager::Limits limits;
        limits.maxEntries = c.entries;
        limits.maxUnpackedSize = c.bytes;
        EXPECT_EQ(UpdateManager::unpack(zip, storage_, limits), c.result) << c.entries << " " << c.bytes;
        EXPECT_EQ(qxtest::listTree(storage_).size(), c.result == UpdateManager::kDone ? 5u : 0u);
    }
}

TEST_F(UpdateManagerTest, ErrorsReachTheDelegateAndLeaveNoPackageBehind) {
    server_->force("/account/patches/broken.zip", 200, "this is no zip");
    server_->force("/account/patches/gone.zip", 404, "missing");
    struct Case {
        const char* what;
        std::string url;
        std::function<void()> prepare;
        std::string event;
    };
    const std::vector<Case> cases = {
        {"refused port", refusedAddress("a.zip"), nullptr, "error 1"},
        {"HTTP 404", server_->accountBase() + "patches/gone.zip", nullptr, "error 1"},
        {"no zip", server_->accountBase() + "patches/broken.zip", nullptr, "error 3"},
        {"a folder at the package's name", servePatch("ok.zip", goodPatch()),
         [this] { kite::FileSystem::createDirectory(storage_ + UpdateManager::kPackageFileName); }, "error 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kite::FileSystem::removeDirectory(storage_);
        if (c.prepare) c.prepare();
        recorder_->events.clear();
        auto m = manager(c.url);
        m->setDownloadedVersion("99");
        ASSERT_TRUE(m->update());
        ASSERT_TRUE(pumpUntil([&] { return recorder_->ended(); }));
        EXPECT_EQ(recorder_->last(), c.event);
        EXPECT_FALSE(recorder_->offMain);
        EXPECT_FALSE(kite::FileSystem::isRegularFile(storage_ + UpdateManager::kPackageFileName));
        EXPECT_EQ(kite::SettingsStore::getInstance()->getStringForKey(UpdateManager::kVersionKey), "");
        EXPECT_TRUE(kite::FileSystem::getInstance()->getSearchPaths().empty());
    }
}

TEST_F(UpdateManagerTest, DestroyingTheManagerMidDownloadStopsItAndDropsItsNotifications) {
    server_->force("/account/patches/slow.zip", 200, "late", 1500);
    auto m = manager(server_->accountBase() + "patches/slow.zip");
    ASSERT_TRUE(m->update());
    runFrames(3);
    m.reset();
    advance(0.5f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1600));
    runFrames(5);
    EXPECT_TRUE(recorder_->events.empty());
    EXPECT_FALSE(kite::FileSystem::isRegularFile(storage_ + UpdateManager::kPackageFileName));
}

TEST_F(UpdateManagerTest, ADelegateThatDiedIsNotCalled) {
    auto m = manager(servePatch("late.zip", goodPatch()));
    ASSERT_TRUE(m->update());
    recorder_.reset();
    ASSERT_TRUE(pumpUntil([&] { return !m->isRunning(); }));
    EXPECT_EQ(m->delegate(), nullptr);
}

TEST_F(UpdateManagerTest, ClassWideSearchPathInsertAndRemove) {
    kite::FileSystem* fs = kite::FileSystem::getInstance();
    fs->setSearchPaths({"a/", "b/"});
    UpdateManager::insertSearchPath("b");
    EXPECT_EQ(fs->getSearchPaths(), (std::vector<std::string>{"a/", "b/"})) << "already there: unchanged";
    UpdateManager::insertSearchPath("/patch/");
    EXPECT_EQ(fs->getSearchPaths(), (std::vector<std::string>{"/patch/", "a/", "b/"}));
    UpdateManager::removeSearchPath("a");
    EXPECT_EQ(fs->getSearchPaths(), (std::vector<std::string>{"/patch/", "b/"}));
    UpdateManager::removeSearchPath("none/");
    EXPECT_EQ(fs->getSearchPaths().size(), 2u);
}
