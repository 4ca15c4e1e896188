// Points the file system of a benchmark at its own resource root and writable
// folder, with no search paths, so it reads only what its set-up wrote there.
#pragma once

#include <string>

#include "kite/services/FileSystem.h"

namespace qxbench {

inline void useResourceRoot(const std::string& root, const std::string& writable) {
    kite::FileSystem* files = kite::FileSystem::getInstance();
    files->setSearchPaths({});
    files->setResourceRoot(root);
    files->setWritablePath(writable);
}

}  // namespace qxbench
