// The engine's resource-update manager: download into the storage folder,
// unpacking with the entry checks, notifications on the main thread, errors,
// cancelling, and the class-wide search-path operations.
#include <sys/stat.h>

#include <cstring>
#include <map>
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

// Rewrites a 32-bit field of an entry's local and central headers (offsets from
// each header's start), leaving the data as it is.
bool patchHeaders(std::string& zip, const std::string& name, size_t localOffset, size_t centralOffset,
                  uint32_t (*change)(uint32_t)) {
    int patched = 0;
    for (size_t at = zip.find(name); at != std::string::npos; at = zip.find(name, at + 1)) {
        for (auto header : {std::make_pair(size_t{30}, localOffset), std::make_pair(size_t{46}, centralOffset)}) {
            const char* sig = header.first == 30 ? "PK\x03\x04" : "PK\x01\x02";
            if (at < header.first || zip.compare(at - header.first, 4, sig) != 0) continue;
            char* field = &zip[at - header.first + header.second];
            uint32_t v;
            std::memcpy(&v, field, 4);
            v = change(v);
            std::memcpy(field, &v, 4);
            ++patched;
        }
    }
    return patched == 2;
}

// Every path under a folder with a file's bytes.
std::map<std::string, std::string> snapshot(const std::string& folder) {
    std::map<std::string, std::string> out;
    for (const std::string& path : qxtest::listTree(folder)) {
        std::vector<unsigned char> bytes;
        if (path.back() != '/') kite::FileSystem::readFile(folder + path, bytes);
        out[path] = std::string(bytes.begin(), bytes.end());
    }
    return out;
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
    EXPECT_EQ(kite::SettingsStore::getInstance()->stringForKey(UpdateManager::kVersionKey), "15");
    EXPECT_EQ(kite::FileSystem::getInstance()->searchPaths(), (std::vector<std::string>{storage_, "res/"}));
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

// The storage folder already holds an earlier patch; a later entry of the new
// one fails while its first files are unpacked (or, for a clash, already moved
// into place): nothing of it stays, and the file it would replace comes back
// byte for byte.
TEST_F(UpdateManagerTest, AFailedUnpackLeavesTheStorageFolderAsItWas) {
    const std::vector<ZipItem> patch = {{"a.txt", "new a"},
                                        {"new/x.txt", "x"},
                                        {"sub/y.txt", "y"},
                                        {"z.txt", std::string(100000, 'z') + "end"}};
    struct Case {
        const char* what;
        std::function<bool(std::string&)> corrupt;  // the zip's bytes
        std::function<void()> prepare;              // the storage folder
    };
    const std::vector<Case> cases = {
        {"checksum mismatch",
         [](std::string& z) { return patchHeaders(z, "z.txt", 14, 16, [](uint32_t v) { return v ^ 1u; }); }, nullptr},
        {"longer than declared",
         [](std::string& z) { return patchHeaders(z, "z.txt", 22, 24, [](uint32_t) { return uint32_t{10}; }); },
         nullptr},
        {"a folder where a file goes", nullptr,
         [this] { kite::FileSystem::createDirectory(storage_ + "z.txt/inner/"); }},
        {"a link where a file goes", nullptr,
         [this] { ASSERT_EQ(::symlink("a.txt", (storage_ + "z.txt").c_str()), 0); }},
    };
    const std::string zip = dirs_->writable() + "patch.zip";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kite::FileSystem::removeDirectory(storage_);
        kite::FileSystem::createDirectory(storage_ + "sub/");
        ASSERT_TRUE(kite::FileSystem::writeFile(storage_ + "a.txt", std::string("old a\0\xff", 7)));
        ASSERT_TRUE(kite::FileSystem::writeFile(storage_ + "keep.txt", "keep"));
        ASSERT_TRUE(kite::FileSystem::writeFile(storage_ + "sub/old.txt", "old"));
        if (c.prepare) {
            c.prepare();
        }
        std::string bytes = qxtest::zipBytes(patch);
        if (c.corrupt) {
            ASSERT_TRUE(c.corrupt(bytes));
        }
        ASSERT_TRUE(kite::FileSystem::writeFile(zip, bytes));
        const auto before = snapshot(storage_);
        const std::vector<std::string> beside = qxtest::listTree(dirs_->writable());

        EXPECT_EQ(UpdateManager::unpack(zip, storage_, UpdateManager::Limits()), UpdateManager::kUncompress);
        EXPECT_EQ(snapshot(storage_), before);
        EXPECT_EQ(qxtest::listTree(dirs_->writable()), beside) << "the unpacking folder is removed";
    }

    // The same package whole goes in over the earlier one.
    ASSERT_TRUE(::unlink((storage_ + "z.txt").c_str()) == 0);
    ASSERT_TRUE(qxtest::writeZip(zip, patch));
    ASSERT_EQ(UpdateManager::unpack(zip, storage_, UpdateManager::Limits()), UpdateManager::kDone);
    const auto after = snapshot(storage_);
    EXPECT_EQ(after, (std::map<std::string, std::string>{{"a.txt", "new a"},
                                                          {"keep.txt", "keep"},
                                                          {"new/", ""},
                                                          {"new/x.txt", "x"},
                                                          {"sub/", ""},
                                                          {"sub/old.txt", "old"},
                                                          {"sub/y.txt", "y"},
                                                          {"z.txt", patch[3].content}}));
    EXPECT_EQ(modeOf(storage_ + "new"), 0700);
    EXPECT_EQ(modeOf(storage_ + "a.txt"), 0600);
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
        EXPECT_EQ(kite::SettingsStore::getInstance()->stringForKey(UpdateManager::kVersionKey), "");
        EXPECT_TRUE(kite::FileSystem::getInstance()->searchPaths().empty());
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
    EXPECT_EQ(fs->searchPaths(), (std::vector<std::string>{"a/", "b/"})) << "already there: unchanged";
    UpdateManager::insertSearchPath("/patch/");
    EXPECT_EQ(fs->searchPaths(), (std::vector<std::string>{"/patch/", "a/", "b/"}));
    UpdateManager::removeSearchPath("a");
    EXPECT_EQ(fs->searchPaths(), (std::vector<std::string>{"/patch/", "b/"}));
    UpdateManager::removeSearchPath("none/");
    EXPECT_EQ(fs->searchPaths().size(), 2u);
}
