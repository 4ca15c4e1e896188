#include "kite/services/FileSystem.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "TempDirs.h"
#include "kite/base/Log.h"
#include "kite/render/Texture.h"
#include "kite/render/TextureCache.h"

namespace {

using kite::FileSystem;

class FileSystemTest : public ::testing::Test {
protected:
    qxtest::TempDirs dirs;
    FileSystem* fs = FileSystem::getInstance();
};

TEST_F(FileSystemTest, ResolvesThroughSearchPathsInOrderThenTheNameItself) {
    dirs.writeResource("texture/a.png", "tex");
    dirs.writeResource("a.png", "root");
    dirs.writeResource("b.png", "b");
    std::string patch = dirs.writable() + "external_path/";
    FileSystem::createDirectory(patch);
    FileSystem::writeFile(patch + "a.png", std::string("patched"));

    fs->addSearchPath("texture");
    fs->addSearchPath("texture/");  // the same path: kept once
    EXPECT_EQ(fs->searchPaths(), (std::vector<std::string>{"texture/"}));
    EXPECT_EQ(fs->fullPathForFilename("a.png"), dirs.root() + "texture/a.png");
    EXPECT_EQ(fs->fullPathForFilename("b.png"), dirs.root() + "b.png");
    EXPECT_EQ(fs->fullPathForFilename("missing.png"), "");
    EXPECT_EQ(fs->fullPathForFilename(""), "");
    EXPECT_EQ(fs->fullPathForFilename("texture"), "");  // a directory is not a file
    EXPECT_EQ(fs->fullPathForFilename(dirs.root() + "b.png"), dirs.root() + "b.png");

    FileSystem::insertSearchPathFront(patch);  // absolute: used as it is
    EXPECT_EQ(fs->stringFromFile("a.png"), "patched");
    FileSystem::removeSearchPath(patch);
    EXPECT_EQ(fs->stringFromFile("a.png"), "tex");
    fs->setSearchPaths({});
    EXPECT_EQ(fs->stringFromFile("a.png"), "root");
    EXPECT_TRUE(fs->isFileExist("b.png"));
    EXPECT_FALSE(fs->isFileExist("c.png"));
}

TEST_F(FileSystemTest, ReadsWholeFilesIncludingBinaryAndEmptyOnes) {
    std::string binary("\x00\x01\xff\x00z", 5);
    dirs.writeResource("config/bin.cb", binary);
    dirs.writeResource("empty.xml", "");
    std::vector<unsigned char> data;
    ASSERT_TRUE(fs->fileData("config/bin.cb", data));
    EXPECT_EQ(std::string(data.begin(), data.end()), binary);
    EXPECT_TRUE(fs->fileData("empty.xml", data));
    EXPECT_TRUE(data.empty());
    data.push_back(1);
    EXPECT_FALSE(fs->fileData("nothing.xml", data));
    EXPECT_TRUE(data.empty());
}

TEST_F(FileSystemTest, WritableDirectoryAndDirectoryHelpers) {
    EXPECT_EQ(fs->writablePath(), dirs.writable());
    EXPECT_EQ(fs->writablePath().back(), '/');
    std::string deep = dirs.writable() + "MsgCache/1001/sub";
    ASSERT_TRUE(FileSystem::createDirectory(deep));
    struct stat st;
    ASSERT_EQ(stat(deep.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(FileSystem::createDirectory(deep));  // already there
    ASSERT_TRUE(FileSystem::writeFile(deep + "/f", std::string("one")));
    ASSERT_TRUE(FileSystem::writeFile(deep + "/f", std::string("two")));  // replaced whole
    std::vector<unsigned char> data;
    ASSERT_TRUE(FileSystem::readFile(deep + "/f", data));
    EXPECT_EQ(std::string(data.begin(), data.end()), "two");
    EXPECT_FALSE(FileSystem::removeFile(deep));  // not a file
    EXPECT_TRUE(FileSystem::removeFile(deep + "/f"));
    EXPECT_FALSE(FileSystem::removeFile(deep + "/f"));
    FileSystem::writeFile(deep + "/g", std::string("x"));
    ASSERT_TRUE(FileSystem::removeDirectory(dirs.writable() + "MsgCache/"));
    EXPECT_FALSE(FileSystem::isDirectoryExist(dirs.writable() + "MsgCache"));
    EXPECT_FALSE(FileSystem::removeDirectory(dirs.writable() + "MsgCache"));
    EXPECT_FALSE(FileSystem::writeFile(dirs.writable() + "no/such/dir/f", std::string("x")));
}

TEST_F(FileSystemTest, RemovingADirectoryDoesNotFollowLinksOut) {
    std::string outside = dirs.root() + "keep.txt";
    FileSystem::writeFile(outside, std::string("k"));
    std::string dir = dirs.writable() + "cache";
    FileSystem::createDirectory(dir);
    ASSERT_EQ(symlink(dirs.root().c_str(), (dir + "/link").c_str()), 0);
    EXPECT_TRUE(FileSystem::removeDirectory(dir));
    EXPECT_TRUE(FileSystem::isRegularFile(outside));
}

TEST_F(FileSystemTest, ConfinedPathRefusesNamesThatLeaveTheRoot) {
    struct Case { const char* relative; bool ok; };
    const Case cases[] = {
        {"1001/msg.cb", true}, {"a..b", true}, {"./x", true}, {"..", false}, {"../x", false},
        {"a/../../x", false},  {"a/..", false}, {"/etc/passwd", false}, {"", false},
    };
    for (const Case& c : cases) {
        std::string out = "stale";
        EXPECT_EQ(FileSystem::confinedPath("/base", c.relative, out), c.ok) << c.relative;
        EXPECT_EQ(out, c.ok ? std::string("/base/") + c.relative : std::string()) << c.relative;
    }
    std::string out;
    EXPECT_FALSE(FileSystem::confinedPath("/base", std::string("a\0/../../x", 10), out));
}

}  // namespace

namespace {

// A picture found nowhere is not looked for on every path again, until the
// files or the search paths change: then it is found once it is there.
TEST(TextureCacheTest, AMissingPictureIsFoundOnceItIsWritten) {
    qxtest::TempDirs dirs;
    kite::TextureCache* cache = kite::TextureCache::getInstance();
    kite::LogCapture log;
    EXPECT_EQ(cache->addImage("late.png"), nullptr);
    EXPECT_EQ(cache->addImage("late.png"), nullptr);
    int misses = 0;
    for (const std::string& line : log.texts()) misses += line == "TextureCache: picture late.png not found";
    EXPECT_EQ(misses, 2) << "each miss still logged";
    const unsigned char png[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                   0,    0,   0,   7,   0,    0,    0,    9};
    ASSERT_TRUE(FileSystem::writeFile(dirs.root() + "late.png", std::string(reinterpret_cast<const char*>(png), 24)));
    kite::Texture* found = cache->addImage("late.png");
    ASSERT_NE(found, nullptr) << "written since: looked for again";
    EXPECT_EQ(found->pixelsWide(), 7);
    kite::TextureCache::destroyInstance();
}

}  // namespace
