// Arbitrary replies for the update check's reply handlers, arbitrary patch-list
// texts, and arbitrary bytes as a patch zip for the unpacker.
//
// Input: one byte choosing the reader (modulo their number), one byte choosing
// the HTTP status, then the body. The handlers run on a running scene with a
// delegate that records nothing; the boxes they show are cleared after each
// input. The unpacker writes into a folder of the fuzzer's own and must never
// write beside it: after each input the parent folder holds that folder only,
// and no symbolic link exists under it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <functional>
#include <stdlib.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "FuzzFolder.h"
#include "QX_UpdateSystem.h"
#include "QuietUpdateDelegate.h"
#include "kite/base/Log.h"
#include "kite/base/Object.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/services/FileSystem.h"
#include "kite/services/HttpClient.h"
#include "kite/services/UpdateManager.h"
#include "kite/testing/HeadlessScreen.h"

namespace {

std::string g_base;     // the fuzzer's folder
std::string g_storage;  // g_base + "store/"

typedef std::function<void(long status, const std::string& body)> Reader;

QX_UpdateSystem* updateSystem() {
    static qxfuzz::QuietUpdateDelegate* quiet = new qxfuzz::QuietUpdateDelegate();
    QX_UpdateSystem* s = QX_UpdateSystem::getInstance();
    s->setDelegate(quiet);
    return s;
}

// True when anything under the folder is a link or is no file or folder.
bool hasStrangeEntries(const std::string& folder) {
    DIR* d = opendir(folder.c_str());
    if (!d) return false;
    bool strange = false;
    while (struct dirent* e = readdir(d)) {
        if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, "..")) continue;
        const std::string path = folder + e->d_name;
        struct stat st;
        if (lstat(path.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) strange = hasStrangeEntries(path + "/") || strange;
        else if (!S_ISREG(st.st_mode)) strange = true;
    }
    closedir(d);
    return strange;
}

// The names directly in the fuzzer's folder.
std::vector<std::string> baseNames() {
    std::vector<std::string> names;
    DIR* d = opendir(g_base.c_str());
    if (!d) return names;
    while (struct dirent* e = readdir(d))
        if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, "..")) names.push_back(e->d_name);
    closedir(d);
    return names;
}

void unpack(const std::string& body) {
    kite::FileSystem::createDirectory(g_storage);
    kite::UpdateManager::Limits limits;
    limits.maxEntries = 2000;
    limits.maxUnpackedSize = 4u << 20;
    kite::UpdateManager::unpackBuffer(body.data(), body.size(), g_storage, limits);
    const std::vector<std::string> names = baseNames();
    // Only the storage folder (and the settings file) may exist beside nothing else.
    for (const std::string& n : names)
        if (n != "store" && n != "settings.xml") __builtin_trap();
    if (hasStrangeEntries(g_storage)) __builtin_trap();
    kite::FileSystem::removeDirectory(g_storage);
}

const std::vector<Reader>& readers() {
    static const std::vector<Reader> r = {
        [](long s, const std::string& b) { updateSystem()->handleUpdateCheck(s, b); },
        [](long s, const std::string& b) { updateSystem()->handleRequestPatch(s, b); },
        [](long, const std::string& b) {
            QX_UpdateSystem* u = updateSystem();
            u->resolvUrlPatch(b);
            for (const auto& p : u->getPatches()) {
                p->getVersion();
                p->getUpdateUrl();
            }
            u->ready4Patch();
        },
        [](long, const std::string& b) { unpack(b); },
        [](long, const std::string& b) { unpack(b); },
    };
    return r;
}

const long kStatuses[] = {200, 0, 404, 500};

void setUp() {
    kite::setLogSilenced(true);
    g_base = qxfuzz::makeOwnFolder("qx_fuzz_update_");
    if (g_base.empty()) abort();
    g_storage = g_base + "store/";
    kite::FileSystem::getInstance()->setWritablePath(g_base);
    kite::HeadlessScreen::start();
    kite::Director::getInstance()->step(1.0f / 60);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (setUp(), true);
    (void)ready;
    if (size < 2) return 0;
    const std::vector<Reader>& r = readers();
    const long status = kStatuses[data[1] % (sizeof(kStatuses) / sizeof(kStatuses[0]))];
    const std::string body(reinterpret_cast<const char*>(data + 2), size - 2);
    kite::Director* d = kite::Director::getInstance();
    r[data[0] % r.size()](status, body);
    QX_UpdateSystem::destroyInstance();
    d->runningScene()->removeAllChildren(true);
    d->step(1.0f / 60);
    kite::AutoreleasePool::drain();
    return 0;
}
