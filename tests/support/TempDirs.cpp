/*
 * Gives a test its own folder tree and points the process-wide file system at it, then undoes both
 * at the end. Because those singletons are shared, two live objects would redirect each other's
 * paths.
 */
#include "TempDirs.h"

#include <cstdlib>
#include <vector>

#include "kite/services/FileSystem.h"
#include "kite/services/SettingsStore.h"

namespace qxtest {

TempDirs::TempDirs() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/qx_test_XXXXXX";
    // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data())) base_ = buf.data();
    root_ = base_ + "/res/";
    writable_ = base_ + "/writable/";
    kite::FileSystem::createDirectory(root_);
    kite::FileSystem::createDirectory(writable_);
    // Both singletons are dropped before the paths are set, so no state from earlier use carries
    // over.
    kite::SettingsStore::discardInstance();
    kite::FileSystem::destroyInstance();
    kite::FileSystem* fs = kite::FileSystem::getInstance();
    fs->setResourceRoot(root_);
    fs->setWritablePath(writable_);
}

TempDirs::~TempDirs() {
    kite::SettingsStore::discardInstance();
    kite::FileSystem::destroyInstance();
    if (!base_.empty()) kite::FileSystem::removeDirectory(base_);
}

std::string TempDirs::writeResource(const std::string& relative, const std::string& content) const {
    std::string path = root_ + relative;
    // For "config/description/BGM.cb" this creates root_ + "config/description" first.
    size_t slash = path.rfind('/');
    if (slash != std::string::npos) kite::FileSystem::createDirectory(path.substr(0, slash));
    kite::FileSystem::writeFile(path, content);
    return path;
}

}  // namespace qxtest
