// A folder of the fuzz target's own under TMPDIR (or /tmp), removed with all it
// holds when the process exits.
#pragma once

#include <cstdlib>
#include <stdlib.h>
#include <string>
#include <vector>

#include "kite/services/FileSystem.h"

namespace qxfuzz {

// Makes <TMPDIR>/<prefix>XXXXXX; its path with a trailing slash, or empty when
// no folder could be made (the caller decides whether it can go on without).
inline std::string makeOwnFolder(const std::string& prefix) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefix + "XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data()) == nullptr) return std::string();
    static std::vector<std::string> made;
    if (made.empty())
        std::atexit([] {
            for (const std::string& folder : made) kite::FileSystem::removeDirectory(folder);
        });
    made.push_back(std::string(buf.data()) + "/");
    return made.back();
}

}  // namespace qxfuzz
