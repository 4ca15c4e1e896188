// The engine's resource-update manager: download into the storage folder,
// unpacking with the entry checks, notifications on the main thread, errors,
// cancelling, and the class-wide search-path operations.
#include "kite/services/UpdateManager.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "UpdateFixture.h"
#include "kite/base/Log.h"
#include "kite/layout/LayoutReader.h"
#include "kite/scene/Node.h"
#include "kite/services/SettingsStore.h"

using kite::UpdateManager;
using qxtest::ZipItem;

namespace {

// Turns each delegate call into a string in one ordered list, so a test can wait for the end of a
// run and then look at what arrived. It is reference counted, and the test's RefPtr is what keeps
// it alive.
class Recorder : public kite::Object, public kite::UpdateManagerDelegate {
public:
    explicit Recorder(std::thread::id main) : main_(main) {}
    void onError(int code) override { record("error " + std::to_string(code)); }
    void onProgress(int percent) override {
        percents.push_back(percent);
        record("progress");
    }
    void onSuccess() override { record("success"); }
    // A run has ended once its latest event is something other than "progress". A recorder used
    // for several runs needs its events cleared before each one, or the previous "success" would
    // end the next wait at once.
    bool ended() const { return !events.empty() && events.back() != "progress"; }
    std::string last() const { return events.empty() ? "" : events.back(); }

    std::vector<std::string> events;
    std::vector<int> percents;
    bool offMain = false;
    std::chrono::steady_clock::time_point endedAt;

private:
    void record(const std::string& e) {
        // The flag stays set after a single call from another thread, and clearing the events does
        // not reset it.
        if (std::this_thread::get_id() != main_) offMain = true;
        events.push_back(e);
        // The moment is taken when the final event arrives, so a test that waits for several runs
        // together can still time each one.
        if (e != "progress") endedAt = std::chrono::steady_clock::now();
    }
    std::thread::id main_;
};

// Reads the mode with lstat, so a link is judged itself and not its target. A missing path gives
// -1, which equals no real mode; otherwise the file type bits are masked off and the permission
// bits remain.
int modeOf(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

// Four entries that unpack into eight listed paths. "texture/" has a folder entry of its own,
// while "version/" and the three levels down to "config/a/b/" exist just as parts of file names,
// so the unpacker has to create them.
std::vector<ZipItem> goodPatch() {
    return {{"version/res.xml", "<res svnversion=\"15\"/>"},
            {"texture/", "", ZipItem::Folder},
            {"texture/hero.png", std::string(300000, 'p')},
            {"config/a/b/deep.xml", "<deep/>"}};
}

// Rewrites a 32-bit field of an entry's local and central headers (offsets from
// each header's start), leaving the data as it is.
bool patchHeaders(std::string& zip, const std::string& name, size_t localOffset, size_t centralOffset,
                  const std::function<uint32_t(uint32_t)>& change) {
    // Counts rewritten headers, so that the caller learns whether both copies of the field were
    // found.
    int patched = 0;
    for (size_t at = zip.find(name); at != std::string::npos; at = zip.find(name, at + 1)) {
        // An entry's name follows the fixed part of its header directly: 30 bytes in a local
        // header, 46 in a central one. Stepping back by that much from a name found in the zip
        // lands on the header's start.
        for (auto header : {std::make_pair(size_t{30}, localOffset), std::make_pair(size_t{46}, centralOffset)}) {
            const char* sig = header.first == 30 ? "PK\x03\x04" : "PK\x01\x02";
            // The signature must stand at that start. A hit on the same text inside file data, or
            // a hit that belongs to the other kind of header, is passed over; the first test also
            // keeps the subtraction from wrapping near the zip's beginning.
            if (at < header.first || zip.compare(at - header.first, 4, sig) != 0) continue;
            char* field = &zip[at - header.first + header.second];
            uint32_t v;
            // The field may lie at any byte offset, so it is copied out and back instead of being
            // read through an integer pointer.
            std::memcpy(&v, field, 4);
            v = change(v);
            std::memcpy(field, &v, 4);
            ++patched;
        }
    }
    // One local and one central header make two. Any other count returns false, and the test stops
    // there instead of running with a zip that was not changed as planned.
    return patched == 2;
}

// Computes the CRC-32 that zip headers carry, bit by bit and without a table. Empty input gives 0,
// since the start value is inverted at the end.
uint32_t crc32Of(const std::string& bytes) {
    uint32_t crc = 0xffffffffu;
    for (unsigned char c : bytes) {
        crc ^= c;
        // The subtraction gives a mask of all ones when the low bit is set and zero otherwise, so
        // the polynomial is mixed in without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A zip of one stored file written by hand, its central entry carrying a
// Unicode Path field with the given name (libzip's writer sets no such field).
std::string unicodePathZip(const std::string& name, const std::string& unicodeName, const std::string& data) {
    auto put16 = [](std::string& s, uint32_t v) {
        s += static_cast<char>(v & 0xff);
        s += static_cast<char>((v >> 8) & 0xff);
    };
    auto put32 = [&](std::string& s, uint32_t v) {
        put16(s, v & 0xffff);
        put16(s, v >> 16);
    };
    const uint32_t crc = crc32Of(data), size = static_cast<uint32_t>(data.size());
    std::string field;
    put16(field, 0x7075);
    // The field's length covers one version byte, four checksum bytes and the name. The seven-byte
    // name "x\0y.txt" gives 12.
    put16(field, static_cast<uint32_t>(5 + unicodeName.size()));
    field += '\1';
    // The checksum is that of the plain header name, not of the Unicode one. It ties the field to
    // that name; a reader ignores the field when the two do not match.
    put32(field, crc32Of(name));
    field += unicodeName;
    std::string local = "PK\3\4";
    for (uint32_t v : {20u, 0u, 0u}) put16(local, v);  // version, flags, stored
    // Time and date share the first zero. The compressed and unpacked sizes are equal because the
    // data is stored as it is.
    for (uint32_t v : {0u, crc, size, size}) put32(local, v);
    put16(local, static_cast<uint32_t>(name.size()));
    // The local header declares no extra field, so the Unicode name stands in the central entry
    // alone.
    put16(local, 0);
    local += name + data;
    std::string central = "PK\1\2";
    for (uint32_t v : {0x031eu, 20u, 0u, 0u}) put16(central, v);  // made on Unix, version, flags, stored
    for (uint32_t v : {0u, crc, size, size}) put32(central, v);
    // Name length, extra field length, comment length, disk number and internal attributes, in
    // that order.
    for (uint32_t v : {static_cast<uint32_t>(name.size()), static_cast<uint32_t>(field.size()), 0u, 0u, 0u})
        put16(central, v);
    // The Unix mode goes in the upper 16 bits of the external attributes and marks the entry as a
    // regular file, so it cannot be taken for a link.
    put32(central, (S_IFREG | 0644u) << 16);
    put32(central, 0);  // the local header's offset
    central += name + field;
    std::string end = "PK\5\6";
    for (uint32_t v : {0u, 0u, 1u, 1u}) put16(end, v);
    put32(end, static_cast<uint32_t>(central.size()));
    // The central directory begins right after the local entry, so its offset is the local part's
    // size. For "plain.txt" holding "data" that is 30 + 9 + 4 = 43.
    put32(end, static_cast<uint32_t>(local.size()));
    put16(end, 0);
    return local + central + end;
}

// Every path under a folder with a file's bytes.
std::map<std::string, std::string> snapshot(const std::string& folder) {
    std::map<std::string, std::string> out;
    for (const std::string& path : qxtest::listTree(folder)) {
        std::vector<unsigned char> bytes;
        // A folder's path ends in a slash and is kept with empty bytes, so an empty folder that
        // comes or goes still changes the snapshot. An empty file has empty bytes too, but its key
        // lacks the slash.
        if (path.back() != '/') kite::FileSystem::readFile(folder + path, bytes);
        out[path] = std::string(bytes.begin(), bytes.end());
    }
    return out;
}

}  // namespace

// Gives each test a new recorder bound to the thread the test runs on, and a storage path under
// that test's writable folder. The storage folder itself is not created here; tests that need it
// beforehand make it themselves.
class UpdateManagerTest : public UpdateTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it creates the temporary folders that the storage
        // path is built from.
        UpdateTest::SetUp();
        recorder_ = kite::RefPtr<Recorder>::adopt(new Recorder(std::this_thread::get_id()));
        storage_ = dirs_->writable() + "store/";
    }
    // The manager does not keep the recorder alive, so a test that drops its own reference takes
    // the delegate away. Both the slash at the end of the storage path and the recorder are shared
    // by all managers made here in one test.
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
    // A known search path is set beforehand, so the check at the end can show that the storage
    // folder goes in front of it and does not replace it.
    kite::FileSystem::getInstance()->setSearchPaths({"res/"});
    ASSERT_TRUE(m->update());
    EXPECT_TRUE(m->isRunning());
    // The refused call must leave the first run alone, which still has to end in success below.
    EXPECT_FALSE(m->update()) << "a second run while one is under way";
    ASSERT_TRUE(pumpUntil([&] { return recorder_->ended(); }));

    EXPECT_EQ(recorder_->last(), "success");
    EXPECT_FALSE(recorder_->offMain);
    ASSERT_FALSE(recorder_->percents.empty());
    // The order is checked without asking for strict growth: the same percentage may be reported
    // twice, but it may not go back.
    EXPECT_TRUE(std::is_sorted(recorder_->percents.begin(), recorder_->percents.end()));
    EXPECT_EQ(recorder_->percents.back(), 100);
    EXPECT_FALSE(m->isRunning());

    EXPECT_EQ(qxtest::listTree(storage_),
              (std::vector<std::string>{"config/", "config/a/", "config/a/b/", "config/a/b/deep.xml", "texture/",
                                        "texture/hero.png", "version/", "version/res.xml"}))
        << "the package file is deleted after unpacking";
    EXPECT_EQ(readFile(storage_ + "texture/hero.png").size(), 300000u);
    EXPECT_TRUE(besideFolder(storage_).empty());
    // The empty name stands for the storage folder itself. The others cover a folder with its own
    // zip entry and folders made just for a file's path; all get the same owner-only mode.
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
    // The folder exists before the listing is taken, so creating it cannot show up as a
    // difference.
    kite::FileSystem::createDirectory(storage_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string zip = base + "hostile.zip";
        ASSERT_TRUE(qxtest::writeZip(zip, {{"first.txt", "1"}, c.item, {"last/after.txt", "2"}}));
        // Taken after the zip is written and from one level above the resource root, so a file
        // that climbed out with ".." would appear in the second listing. "first.txt" would appear
        // too if entries were written before the later ones had been checked.
        const std::vector<std::string> before = qxtest::listTree(dirs_->root() + "..");
        EXPECT_EQ(UpdateManager::unpack(zip, storage_, UpdateManager::Limits()), UpdateManager::kUncompress);
        EXPECT_EQ(qxtest::listTree(dirs_->root() + ".."), before);
        EXPECT_TRUE(qxtest::listTree(storage_).empty());
        // The absolute path lies outside that listing and is looked at by itself. An installed
        // file would have mode 0600, while a missing one gives -1.
        EXPECT_NE(modeOf("/tmp/qx-evil-absolute"), 0600);
    }
}

// The storage folder already holds an earlier patch; a later entry of the new
// one fails while its first files are unpacked (or, for a clash, already moved
// into place): nothing of it stays, and the file it would replace comes back
// byte for byte.
TEST_F(UpdateManagerTest, AFailedUnpackLeavesTheStorageFolderAsItWas) {
    // "z.txt" is the entry that fails in each case and comes last, so a replaced file, a file in a
    // new folder and one in an existing folder have gone before it.
    const std::vector<ZipItem> patch = {{"a.txt", "new a"},
                                        {"new/x.txt", "x"},
                                        {"sub/y.txt", "y"},
                                        {"z.txt", std::string(100000, 'z') + "end"}};
    struct Case {
        const char* what;
        std::function<bool(std::string&)> corrupt;  // the zip's bytes
        std::function<void()> prepare;              // the storage folder
    };
    // The first two cases damage the zip: one flips the lowest bit of the checksum, the other
    // declares 10 bytes for data of 100003. The other two leave the zip whole and block the target
    // instead. The link points at "a.txt" in the same folder, so following it would change that
    // file's bytes.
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
        // The folder is built anew for each case, so what an earlier case planted at "z.txt" is
        // gone.
        kite::FileSystem::removeDirectory(storage_);
        kite::FileSystem::createDirectory(storage_ + "sub/");
        // The length is passed because the text holds a NUL. With that byte and the 0xff after it,
        // a restore that treated the file as text would be noticed.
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
        // Both listings are taken after the obstacle and the zip are in place, so these count as
        // part of the state that must come back.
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
    // An unpack merges into the folder: "a.txt" is replaced, while "keep.txt" and "sub/old.txt",
    // which the patch does not name, stay. The link left at "z.txt" by the last case had to be
    // unlinked first, or this unpack would fail as well.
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
    // Five files of 1000 bytes, so the exact limits are 5 entries and 5000 bytes.
    for (int i = 0; i < 5; ++i) items.push_back({"f" + std::to_string(i), std::string(1000, 'x')});
    ASSERT_TRUE(qxtest::writeZip(zip, items));
    kite::FileSystem::createDirectory(storage_);
    struct Case {
        size_t entries;
        uint64_t bytes;
        int result;
    };
    // Both limits are inclusive: 4 entries or 4999 bytes are one too few, 5 and 5000 just fit. The
    // accepted case runs last because its files stay in the storage folder, and the refused ones
    // expect it to be empty.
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
    // These replies are forced by path, so no patch file of either name has to exist.
    server_->force("/account/patches/broken.zip", 200, "this is no zip");
    server_->force("/account/patches/gone.zip", 404, "missing");
    struct Case {
        const char* what;
        std::string url;
        std::function<void()> prepare;
        std::string event;
    };
    // Each case ends at a different stage: a lost connection and an HTTP failure give 1, a
    // download that cannot be unpacked gives 3, and a storage folder that cannot be made gives 0.
    const std::vector<Case> cases = {
        {"refused port", refusedAddress("a.zip"), nullptr, "error 1"},
        {"HTTP 404", server_->accountBase() + "patches/gone.zip", nullptr, "error 1"},
        {"no zip", server_->accountBase() + "patches/broken.zip", nullptr, "error 3"},
        {"a file where the storage folder goes", servePatch("ok.zip", goodPatch()),
         [this] { kite::FileSystem::writeFile(storage_.substr(0, storage_.size() - 1), "file"); }, "error 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A previous case may have left a folder or a plain file at the storage path. The folder
        // is removed here and the file by the unlink after it, which needs the path without its
        // last slash.
        kite::FileSystem::removeDirectory(storage_);
        ::unlink(storage_.substr(0, storage_.size() - 1).c_str());
        if (c.prepare) c.prepare();
        recorder_->events.clear();
        auto m = manager(c.url);
        // A version is set so that the check below means something: it must remain unsaved when
        // the run fails, and the search paths must stay empty.
        m->setDownloadedVersion("99");
        ASSERT_TRUE(m->update());
        ASSERT_TRUE(pumpUntil([&] { return recorder_->ended(); }));
        EXPECT_EQ(recorder_->last(), c.event);
        EXPECT_FALSE(recorder_->offMain);
        EXPECT_TRUE(besideFolder(storage_).empty()) << "no package file is left";
        EXPECT_EQ(kite::SettingsStore::getInstance()->stringForKey(UpdateManager::kVersionKey), "");
        EXPECT_TRUE(kite::FileSystem::getInstance()->searchPaths().empty());
    }
}

TEST_F(UpdateManagerTest, DestroyingTheManagerMidDownloadStopsItAndDropsItsNotifications) {
    // The reply is held back for 1500 ms, so the manager is destroyed while its request is still
    // waiting.
    server_->force("/account/patches/slow.zip", 200, "late", 1500);
    auto m = manager(server_->accountBase() + "patches/slow.zip");
    ASSERT_TRUE(m->update());
    runFrames(3);
    m.reset();
    advance(0.5f);
    // Sleeps past the 1500 ms, so the reply has had time to arrive. The frames run afterwards
    // would deliver a notification still waiting in the queue; the recorder outlives the manager
    // and would show it.
    std::this_thread::sleep_for(std::chrono::milliseconds(1600));
    runFrames(5);
    EXPECT_TRUE(recorder_->events.empty());
    EXPECT_TRUE(besideFolder(storage_).empty()) << "the package file is deleted";
}

TEST_F(UpdateManagerTest, ADelegateThatDiedIsNotCalled) {
    auto m = manager(servePatch("late.zip", goodPatch()));
    ASSERT_TRUE(m->update());
    // Drops the last reference, so the recorder is destroyed while the download is under way. The
    // wait below has to watch the manager instead, which finishes its run and then reports a null
    // delegate.
    recorder_.reset();
    ASSERT_TRUE(pumpUntil([&] { return !m->isRunning(); }));
    EXPECT_EQ(m->delegate(), nullptr);
}

TEST_F(UpdateManagerTest, ClassWideSearchPathInsertAndRemove) {
    kite::FileSystem* fs = kite::FileSystem::getInstance();
    fs->setSearchPaths({"a/", "b/"});
    // "b" matches the existing "b/": paths are compared as folders, with or without the slash at
    // the end. A path already listed keeps its place and is not moved to the front.
    UpdateManager::insertSearchPath("b");
    EXPECT_EQ(fs->searchPaths(), (std::vector<std::string>{"a/", "b/"})) << "already there: unchanged";
    UpdateManager::insertSearchPath("/patch/");
    EXPECT_EQ(fs->searchPaths(), (std::vector<std::string>{"/patch/", "a/", "b/"}));
    UpdateManager::removeSearchPath("a");
    EXPECT_EQ(fs->searchPaths(), (std::vector<std::string>{"/patch/", "b/"}));
    // Removing a path that is not listed changes nothing.
    UpdateManager::removeSearchPath("none/");
    EXPECT_EQ(fs->searchPaths().size(), 2u);
}

// A layout looked up before a patch is read from the patch once it is in
// place: the files the patch moves in replace what lookups remembered.
TEST_F(UpdateManagerTest, LayoutsComeFromThePatchOnceItIsInPlace) {
    ASSERT_TRUE(kite::FileSystem::createDirectory(storage_));
    kite::FileSystem::createDirectory(dirs_->root() + "res");
    ASSERT_TRUE(kite::FileSystem::writeFile(dirs_->root() + "res/patched.ccbi",
                                            "<layout><node kind=\"Node\" size=\"10,10\"/></layout>"));
    // The storage folder is searched first but is still empty, so the first lookup falls through
    // to the file under the resource root.
    UpdateManager::insertSearchPath(storage_);
    // Gives a layout's size, or -1 by -1 when the layout cannot be read, a size no layout here
    // declares. The name is passed without its extension.
    const auto sizeOf = [](const char* name) {
        kite::LogCapture quiet;
        kite::Node* n = kite::LayoutReader::create()->readNodeGraphFromFile(name, nullptr);
        return n ? n->contentSize() : kite::Size(-1, -1);
    };
    EXPECT_EQ(sizeOf("res/patched"), kite::Size(10, 10));
    // This lookup fails before the patch on purpose: a remembered miss has to be forgotten just
    // like a remembered hit, or the new layout would still not be found below.
    EXPECT_EQ(sizeOf("res/new_in_patch"), kite::Size(-1, -1));
    const std::string bytes =
        qxtest::zipBytes({{"res/patched.ccbi", "<layout><node kind=\"Node\" size=\"20,20\"/></layout>"},
                          {"res/new_in_patch.ccbi", "<layout><node kind=\"Node\" size=\"30,30\"/></layout>"}});
    // Unpacks straight from memory with no update run around it, so refreshing the lookups has to
    // be part of unpacking itself.
    ASSERT_EQ(UpdateManager::unpackBuffer(bytes.data(), bytes.size(), storage_, UpdateManager::Limits()),
              UpdateManager::kDone);
    EXPECT_EQ(sizeOf("res/patched"), kite::Size(20, 20));
    EXPECT_EQ(sizeOf("res/new_in_patch"), kite::Size(30, 30));
}

// A name with a NUL in it, and entries whose data is shorter or longer than
// they declare (the checksum right for the data there is), stored or
// deflated: each refuses the whole patch: error 3, the storage folder and the
// folders around it listed as before, the version and the search paths as
// they were.
TEST_F(UpdateManagerTest, NulNamesAndSizeMismatchesRefuseThePatch) {
    // Builds a function that rewrites the unpacked size in both headers, at offsets 22 and 24. The
    // compressed size, the checksum and the data stay right, so the declared size is the sole
    // thing wrong.
    auto declare = [](const std::string& name, uint32_t size) {
        return [name, size](std::string& z) {
            return patchHeaders(z, name, 22, 24, [size](uint32_t) { return size; });
        };
    };
    // The names give the real sizes. The 4000 bytes are declared as 9000 and the 9000 as 4000, so
    // each direction is tried both stored and deflated.
    const std::string four(4000, 's'), nine(9000, 'n');
    struct Case {
        const char* what;
        ZipItem item;
        std::function<bool(std::string&)> corrupt;  // the zip's bytes
    };
    const std::vector<Case> cases = {
        {"a NUL inside a plain name", {"aXb.txt", "x"},
         [](std::string& z) {
             // The X is overwritten in place, which keeps the name's length and all offsets valid.
             // The name must turn up twice, in the local header and in the central one, or the
             // case is not what it claims.
             int named = 0;
             for (size_t at = z.find("aXb.txt"); at != std::string::npos; at = z.find("aXb.txt", at + 1), ++named)
                 z[at + 1] = '\0';
             return named == 2;
         }},
        {"deflated, shorter than declared", {"short.txt", four}, declare("short.txt", 9000)},
        {"deflated, longer than declared", {"long.txt", nine}, declare("long.txt", 4000)},
        {"stored, shorter than declared", {"short.txt", four, ZipItem::File, true}, declare("short.txt", 9000)},
        {"stored, longer than declared", {"long.txt", nine, ZipItem::File, true}, declare("long.txt", 4000)},
        {"a NUL in a Unicode Path name", {}, nullptr},
    };
    kite::FileSystem* fs = kite::FileSystem::getInstance();
    const std::string outside = dirs_->root() + "..";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kite::FileSystem::removeDirectory(storage_);
        ASSERT_TRUE(kite::FileSystem::createDirectory(storage_));
        ASSERT_TRUE(kite::FileSystem::writeFile(storage_ + "keep.txt", "earlier patch"));
        // An earlier version and search path are set so that the refused patch has something to
        // disturb; both are compared after the run.
        kite::SettingsStore::getInstance()->setStringForKey(UpdateManager::kVersionKey, "12");
        fs->setSearchPaths({"res/"});
        // The last case has no corrupting function and is built by hand: its header name is
        // harmless and the NUL is in the Unicode Path field. The length of 7 is needed, as a plain
        // C string would stop after "x".
        std::string bytes = c.corrupt ? qxtest::zipBytes({{"first.txt", "1"}, c.item, {"last/after.txt", "2"}})
                                      : unicodePathZip("plain.txt", std::string("x\0y.txt", 7), "data");
        if (c.corrupt) {
            ASSERT_TRUE(c.corrupt(bytes));
        }
        if (c.item.name == "short.txt" || c.item.name == "long.txt") {
            const size_t at = bytes.find(c.item.name);
            ASSERT_GE(at, 30u);
            // The method stands 8 bytes into the local header, 0 for stored and 8 for deflated.
            // This shows that the zip writer really used the path the case is meant to try.
            EXPECT_EQ(bytes[at - 30 + 8], c.item.stored ? 0 : 8) << "the compression method";
        }
        const auto inside = snapshot(storage_);
        const std::vector<std::string> around = qxtest::listTree(outside);
        // The same bytes are refused twice, first by unpacking them directly and then through a
        // whole download, and both must leave the same state behind.
        EXPECT_EQ(UpdateManager::unpackBuffer(bytes.data(), bytes.size(), storage_, UpdateManager::Limits()),
                  UpdateManager::kUncompress);

        recorder_->events.clear();
        auto m = manager(servePatchBytes("hostile.zip", bytes));
        m->setDownloadedVersion("15");
        ASSERT_TRUE(m->update());
        ASSERT_TRUE(pumpUntil([&] { return recorder_->ended(); }));
        EXPECT_EQ(recorder_->last(), "error 3");
        EXPECT_EQ(snapshot(storage_), inside);
        EXPECT_EQ(qxtest::listTree(outside), around);
        EXPECT_EQ(kite::SettingsStore::getInstance()->stringForKey(UpdateManager::kVersionKey), "12");
        EXPECT_EQ(fs->searchPaths(), (std::vector<std::string>{"res/"}));
    }

    // A sound Unicode Path field names the file libzip installs.
    kite::FileSystem::removeDirectory(storage_);
    ASSERT_TRUE(kite::FileSystem::createDirectory(storage_));
    // The file appears under the field's name and not as "plain.txt". That proves the field is
    // honoured, so the NUL case above was refused for the name in it.
    const std::string named = unicodePathZip("plain.txt", "名字.txt", "data");
    ASSERT_EQ(UpdateManager::unpackBuffer(named.data(), named.size(), storage_, UpdateManager::Limits()),
              UpdateManager::kDone);
    EXPECT_EQ(qxtest::listTree(storage_), (std::vector<std::string>{"名字.txt"}));
}

// A server that trickles, one whose trickle is fast enough but never ends,
// and one that falls silent: each download ends as lost (error 1) once its
// configured time is up, and leaves nothing behind.
TEST_F(UpdateManagerTest, SlowServersEndAsLostWithinTheirConfiguredTime) {
    struct Case {
        const char* what;
        int chunkBytes;
        int chunkMs;
        int stallAfter;
        uint64_t maxPackageSize;
        uint64_t floorSpeed;
        double seconds;    // the configured time that ends it
        const char* line;  // the rule that ended it
    };
    // One byte every 1.1 s is below the limit of one byte a second, and so is silence after 20
    // bytes; both are lost after the 2 s span. Two bytes a second stay above it, so the deadline
    // ends that run: 1000 bytes at 400 a second is 2500 ms, well before the minute of grace its
    // declared length would bring.
    const std::vector<Case> cases = {
        {"1 byte every 1.1 s", 1, 1100, -1, 1 << 20, 32 * 1024, 2.0, "the download is lost"},
        {"2 bytes a second past the deadline", 1, 500, -1, 1000, 400, 2.5, "did not end within 2500 ms"},
        {"a server that stops", 0, 0, 20, 1 << 20, 32 * 1024, 2.0, "the download is lost"},
    };
    kite::LogCapture capture;
    // Each case has its own recorder and manager, and all run at once, so the test takes as long
    // as its slowest case and not their sum. The managers are declared later and are therefore
    // destroyed before the recorders they report to.
    std::vector<kite::RefPtr<Recorder>> recorders;
    std::vector<std::unique_ptr<UpdateManager>> managers;
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string path = "/account/patches/slow" + std::to_string(i) + ".zip";
        ASSERT_TRUE(server_->forceSlow(path, std::string(200, 'b'), cases[i].chunkBytes, cases[i].chunkMs,
                                       cases[i].stallAfter));
        recorders.push_back(kite::RefPtr<Recorder>::adopt(new Recorder(std::this_thread::get_id())));
        // Separate storage folders keep the leftovers of one run from being blamed on another.
        managers.emplace_back(new UpdateManager(server_->base() + path.substr(1), "",
                                                dirs_->writable() + "store" + std::to_string(i) + "/"));
        UpdateManager::Limits limits;
        limits.lowSpeedLimit = 1;
        limits.lowSpeedTime = 2;
        limits.maxPackageSize = cases[i].maxPackageSize;
        limits.floorSpeed = cases[i].floorSpeed;
        managers[i]->setLimits(limits);
        managers[i]->setDelegate(recorders[i].get());
        ASSERT_TRUE(managers[i]->update());
    }
    ASSERT_TRUE(pumpUntil(
        [&] {
            for (auto& r : recorders)
                if (!r->ended()) return false;
            return true;
        },
        15));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        const double took = std::chrono::duration<double>(recorders[i]->endedAt - start).count();
        EXPECT_EQ(recorders[i]->last(), "error 1");
        // All runs are timed from one start taken before the first update. The lower bound, with
        // 50 ms of slack, catches a run that ended early for another reason; the upper one leaves
        // 2 s for starting up and for frames to deliver the event.
        EXPECT_GE(took, cases[i].seconds - 0.05);
        EXPECT_LE(took, cases[i].seconds + 2.0);
        EXPECT_TRUE(capture.hasFragment(cases[i].line));
        EXPECT_TRUE(qxtest::listTree(managers[i]->storagePath()).empty());
        EXPECT_TRUE(besideFolder(managers[i]->storagePath()).empty());
    }
    EXPECT_EQ(kite::SettingsStore::getInstance()->stringForKey(UpdateManager::kVersionKey), "");
}

TEST_F(UpdateManagerTest, TheDeadlineFollowsTheDeclaredLength) {
    // The default rules: a link that brings two bytes a second is lost within the rule's span, and the
    // deadline is the declared length at the floor speed plus a minute (the largest package's without one).
    const UpdateManager::Limits standard;
    // With the span on both sides, this holds when the default limit is above two bytes a second.
    EXPECT_LT(2u * standard.lowSpeedTime, uint64_t{standard.lowSpeedLimit} * standard.lowSpeedTime);
    EXPECT_LE(standard.lowSpeedLimit, 1024u) << "a poor link still beats it";
    UpdateManager::Limits off;
    // A floor speed of zero means there is no deadline, reported as 0 ms, instead of a division by
    // zero.
    off.floorSpeed = 0;
    // At 32768 bytes a second, 1 MB takes 32 s, and the minute of grace makes 92000 ms. 100 bytes
    // take just over 3 ms, rounded up to 4. A declared length above the largest package is cut to
    // it: 8192 s plus the minute gives 8252000 ms, while no declared length gives the 8192 s
    // alone.
    struct Case {
        const char* what;
        UpdateManager::Limits limits;
        uint64_t declared;
        long ms;
    } cases[] = {
        {"none declared: the largest package's", standard, 0, 8192000},
        {"1 MB declared", standard, 1 << 20, 92000},
        {"100 bytes declared", standard, 100, 60004},
        {"more than the largest declared", standard, 1ull << 40, 8252000},
        {"no floor speed: no deadline", off, 1 << 20, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(UpdateManager::deadlineMs(c.limits, c.declared), c.ms) << c.what;

    // Two bytes a second of a 200-byte package, with a grace of one second at a floor of 400 bytes a
    // second: the transfer ends at its declared length's deadline, long before the largest package's.
    const std::string path = "/account/patches/trickle.zip";
    ASSERT_TRUE(server_->forceSlow(path, std::string(200, 'b'), 1, 500));
    std::unique_ptr<UpdateManager> m = manager(server_->base() + path.substr(1));
    UpdateManager::Limits tiny;
    // The trickle of two bytes a second beats this limit, so the low speed rule cannot end the run
    // before the deadline does.
    tiny.lowSpeedLimit = 1;
    tiny.maxPackageSize = 1 << 20;
    tiny.floorSpeed = 400;
    tiny.deadlineGrace = 1;
    // With no declared length, 1048576 bytes at 400 a second are 2621.44 s, and no grace is added.
    ASSERT_EQ(UpdateManager::deadlineMs(tiny), 2621440);
    m->setLimits(tiny);
    kite::LogCapture capture;
    ASSERT_TRUE(m->update());
    ASSERT_TRUE(pumpUntil([&] { return recorder_->ended(); }, 20));
    EXPECT_EQ(recorder_->last(), "error 1");
    // 200 bytes at 400 a second are 500 ms, plus the second of grace. The figure in the log shows
    // which of the two deadlines applied.
    EXPECT_TRUE(capture.hasFragment("the download did not end within 1500 ms"));
    EXPECT_TRUE(besideFolder(m->storagePath()).empty());
}

// Whatever sits at the name the package was once downloaded to (a hard link or
// a symbolic link to a file outside, a fifo, a folder) is never opened: the
// patch installs beside it and the file outside keeps its bytes.
TEST_F(UpdateManagerTest, FilesPlantedAtTheOldPackageNameAreLeftAlone) {
    const std::string outside = dirs_->root() + "outside.txt";
    struct Case {
        const char* what;
        std::function<int(const std::string&)> plant;
        std::string listed;
    };
    // Writing through either link would change the outside file, opening the fifo could block, and
    // the folder could not be opened as a file at all. The last member is how the listing shows
    // each one: "@" after a symbolic link, "/" after a folder, and the bare name for the others.
    const std::vector<Case> cases = {
        {"hard link", [&](const std::string& p) { return ::link(outside.c_str(), p.c_str()); }, "update-package.zip"},
        {"fifo", [](const std::string& p) { return ::mkfifo(p.c_str(), 0600); }, "update-package.zip"},
        {"symbolic link", [&](const std::string& p) { return ::symlink(outside.c_str(), p.c_str()); },
         "update-package.zip@"},
        {"folder", [](const std::string& p) { return ::mkdir(p.c_str(), 0700); }, "update-package.zip/"},
    };
    const std::string url = servePatch("good.zip", goodPatch());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing the folder takes the earlier plant with it, so the outside file's link count is
        // back to one before the next case.
        kite::FileSystem::removeDirectory(storage_);
        ASSERT_TRUE(kite::FileSystem::createDirectory(storage_));
        ASSERT_TRUE(kite::FileSystem::writeFile(outside, "outside bytes"));
        ASSERT_EQ(c.plant(storage_ + "update-package.zip"), 0);
        recorder_->events.clear();
        auto m = manager(url);
        ASSERT_TRUE(m->update());
        // Opening a fifo for writing waits until there is a reader, so a worker that used the
        // planted name would hang and the wait would run out.
        ASSERT_TRUE(pumpUntil([&] { return recorder_->ended(); }, 10)) << "the worker blocked";
        EXPECT_EQ(recorder_->last(), "success");
        EXPECT_EQ(readFile(outside), "outside bytes");
        struct stat st;
        ASSERT_EQ(::stat(outside.c_str(), &st), 0);
        // The count of 2 shows that the planted hard link was neither removed nor replaced. The
        // name is compared as a string, since comparing two char pointers would compare addresses.
        EXPECT_EQ(st.st_nlink, c.what == std::string("hard link") ? 2u : 1u);
        std::vector<std::string> listed = {"config/", "config/a/", "config/a/b/", "config/a/b/deep.xml",
                                           "texture/", "texture/hero.png", "version/", "version/res.xml", c.listed};
        // The planted name was added at the end but belongs between the texture and version paths,
        // and the comparison depends on order.
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(qxtest::listTree(storage_), listed);
        EXPECT_TRUE(besideFolder(storage_).empty());
    }
}

TEST_F(UpdateManagerTest, APatchHoldingTheOldPackageNameKeepsThatFile) {
    const std::string inner = qxtest::zipBytes({{"inner.txt", "inner"}});
    auto m = manager(servePatch("holds.zip", {{"update-package.zip", inner}, {"a.txt", "a"}}));
    ASSERT_TRUE(m->update());
    ASSERT_TRUE(pumpUntil([&] { return recorder_->ended(); }));
    EXPECT_EQ(recorder_->last(), "success");
    // The inner zip is installed as an ordinary file: "inner.txt" does not appear, so it was not
    // unpacked in turn. Clearing up the downloaded package must not delete the patch's own file of
    // that name either.
    EXPECT_EQ(qxtest::listTree(storage_), (std::vector<std::string>{"a.txt", "update-package.zip"}));
    EXPECT_EQ(readFile(storage_ + "update-package.zip"), inner);
    EXPECT_TRUE(besideFolder(storage_).empty());
}

// Patches over https: a certificate the system does not know fails as a lost
// connection, and installs once the manager is given it as its CA file.
TEST_F(UpdateManagerTest, HttpsPatchesAreCheckedAgainstTheCaFile) {
    const std::string cert = dirs_->root() + "cert.pem", key = dirs_->root() + "key.pem";
    // The certificate is self-signed and names the loopback address as its subject alternative
    // name, so the host check passes once the certificate itself is trusted. The test needs the
    // openssl tool, and stops at the assertion below if the command fails.
    const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                                "-addext subjectAltName=IP:127.0.0.1 -keyout '" + key + "' -out '" + cert +
                                "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // A second server runs over the suite's data folder, so a patch put there with servePatch is
    // served by it as well. The plain address servePatch returns is therefore ignored, and an
    // https one is built instead.
    qxtest::AccountServerProcess tls(dataDir_, cert, key);
    ASSERT_TRUE(tls.running());
    servePatch("tls.zip", goodPatch());
    const std::string url = tls.accountBase() + "patches/tls.zip";
    // The run without a CA file goes first: it must leave the storage folder empty, which could
    // not be seen after the successful run had filled it.
    for (const std::string& ca : {std::string(), cert}) {
        SCOPED_TRACE(ca.empty() ? "the system's certificates" : "the CA file");
        recorder_->events.clear();
        auto m = manager(url);
        m->setCaFile(ca);
        EXPECT_EQ(m->caFile(), ca);
        ASSERT_TRUE(m->update());
        ASSERT_TRUE(pumpUntil([&] { return recorder_->ended(); }));
        EXPECT_EQ(recorder_->last(), ca.empty() ? "error 1" : "success");
        // Eight is the number of paths the good patch unpacks into, folders included.
        EXPECT_EQ(qxtest::listTree(storage_).size(), ca.empty() ? 0u : 8u);
    }
}
