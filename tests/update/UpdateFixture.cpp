/*
 * Runs one account server for the whole suite over a temporary copy of the fixture data, so the
 * patches a test serves stay out of the source fixtures. Each test resets that shared server, then
 * gets its own temporary folders, a new fake Java bridge and short HTTP timeouts. Teardown undoes
 * this in a fixed order, with the HTTP client going first and the folders after the engine. Two
 * helpers give tests an address with no listener and a view of leftovers next to a folder.
 */
#include "UpdateFixture.h"

#include <cstdlib>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "OCandCppHelper.h"

qxtest::AccountServerProcess* UpdateTest::server_ = nullptr;
std::string UpdateTest::dataDir_;
std::string UpdateTest::patchDir_;

void UpdateTest::SetUpTestSuite() {
    char base[] = "/tmp/qx-update-server-XXXXXX";
    ASSERT_NE(::mkdtemp(base), nullptr);
    dataDir_ = std::string(base) + "/";
    const std::string fixtures = std::string(QX_TEST_FIXTURES) + "/account_server/";
    for (const char* name : {"settings.json", "servers.txt", "accounts.json", "notices.json", "update.json"}) {
        std::vector<unsigned char> bytes;
        if (kite::FileSystem::readFile(fixtures + name, bytes))
            kite::FileSystem::writeFile(dataDir_ + name, bytes.data(), bytes.size());
    }
    patchDir_ = dataDir_ + "patches/";
    kite::FileSystem::createDirectory(patchDir_);
    // The server starts after its files are copied and the patch folder exists; at the end it is
    // deleted before the folder it reads.
    server_ = new qxtest::AccountServerProcess(dataDir_);
}

void UpdateTest::TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
    kite::FileSystem::removeDirectory(dataDir_);
}

void UpdateTest::SetUp() {
    FramePumpTest::SetUp();
    dirs_.reset(new qxtest::TempDirs());
    ASSERT_TRUE(server_->running());
    ASSERT_TRUE(server_->reset());
    server_->useAsSettings();
    bridge_ = kite::FakeJavaBridge::installNew();
    bridge_->setReturnString(OCandCppHelper::kHelperClass, "getVersion", "1.0.2");
    kite::HttpClient::getInstance()->setConnectTimeout(2);
    kite::HttpClient::getInstance()->setTimeout(5);
}

void UpdateTest::TearDown() {
    kite::HttpClient::destroyInstance();
    if (scene()) scene()->removeAllChildren(true);
    // Two frames run between emptying the scene and resetting the engine.
    runFrames(2);
    resetEngine();
    dirs_.reset();
    FramePumpTest::TearDown();
}

std::string UpdateTest::refusedAddress(const std::string& name) {
    // A port bound and closed at once: nothing listens there.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname then reads back.
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    const int port = ntohs(addr.sin_port);
    ::close(fd);
    return "http://127.0.0.1:" + std::to_string(port) + "/account/patches/" + name;
}

std::vector<std::string> UpdateTest::besideFolder(const std::string& folder) {
    std::string path = folder;
    while (!path.empty() && path.back() == '/') path.pop_back();
    // For "/w/store/" the slash at the end is dropped, the parent is "/w/" and the prefix
    // ".store.".
    const size_t slash = path.rfind('/');
    const std::string parent = path.substr(0, slash + 1);
    const std::string prefix = "." + path.substr(slash + 1) + ".";
    std::vector<std::string> out;
    if (DIR* d = ::opendir(parent.c_str())) {
        while (struct dirent* e = ::readdir(d))
            if (std::string(e->d_name).compare(0, prefix.size(), prefix) == 0) out.push_back(e->d_name);
        ::closedir(d);
    }
    return out;
}
