// Arbitrary bytes for every reader of the account and notice servers' replies,
// both list texts and the recent-server file.
//
// Input: one byte choosing the reader (modulo the number of readers), then the
// body. Bodies reach the readers as the HTTP client hands them over; the
// recent-server reader gets them as the file "serverlist" in a writable folder
// of the fuzzer's own.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "QX_AccountReplies.h"
#include "QX_ServerList.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/base/Singletons.h"
#include "kite/services/FileSystem.h"

namespace {

typedef std::function<void(const std::string&)> Reader;

void initListFrom(const std::string& body) {
    QX_ListReply reply = QX_AccountReplies::readServerList(200, body);
    QX_ServerList* list = QX_ServerList::getInstance();
    list->initList(reply.json);
    for (int i = -1; i <= list->getServerCount(); ++i) list->getServerListByIndex(i);
    list->getNowServerName();
    QX_ServerList::destroyInstance();
}

const std::vector<Reader>& readers() {
    static const std::vector<Reader> r = {
        [](const std::string& b) { QX_AccountReplies::readServerList(200, b); },
        [](const std::string& b) { QX_AccountReplies::readServerList(500, b); },
        [](const std::string& b) { QX_AccountReplies::readSdkLogin(200, b); },
        [](const std::string& b) { QX_AccountReplies::readGuest(200, b); },
        [](const std::string& b) { QX_AccountReplies::readAccountLogin(200, b); },
        [](const std::string& b) { QX_AccountReplies::readCode(200, b); },
        [](const std::string& b) {
            QX_UpdateReply u = QX_AccountReplies::readUpdate(200, b);
            QX_AccountReplies::parseUrlList(u.urllist);
        },
        [](const std::string& b) { QX_AccountReplies::readNotice(200, b); },
        [](const std::string& b) { QX_AccountReplies::readLoadingNotice(200, b); },
        [](const std::string& b) {
            std::vector<QX_ServerRecord> out;
            QX_AccountReplies::parseServerList(b, out);
        },
        [](const std::string& b) { QX_AccountReplies::parseUrlList(b); },
        initListFrom,
        [](const std::string& b) {
            // The recent-server file, then a list that selects from it.
            std::string path = kite::FileSystem::getInstance()->getWritablePath() + QX_ServerList::kRecentFile;
            kite::FileSystem::writeFile(path, b);
            QX_ServerList* list = QX_ServerList::getInstance();
            list->loadRecentlyServerList();
            list->getLatestServerIDByIndex(0);
            list->getLatestServerIDByIndex(1);
            Json::Value reply;
            reply["server_list"] = "1,a,1,h,1\n2,b,2,h,2";
            list->initList(reply);
            QX_ServerList::destroyInstance();
        },
    };
    return r;
}

void setUp() {
    kite::setLogSilenced(true);
    const char* tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/qx_fuzz_account_XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) return;
    static std::string folder = std::string(buf.data()) + "/";
    kite::FileSystem::getInstance()->setWritablePath(folder);
    atexit([] { kite::FileSystem::removeDirectory(folder); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (setUp(), true);
    (void)ready;
    if (size < 1) return 0;
    const std::vector<Reader>& r = readers();
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    long before = kite::Object::liveCount();
    r[data[0] % r.size()](body);
    kite::AutoreleasePool::drain();
    if (kite::Object::liveCount() != before) __builtin_trap();  // nothing made for an input may outlive it
    return 0;
}
