// One resource patch of the update information's patch list.
#pragma once

#include <string>

struct QX_PatchRecord {
    std::string version;  // the resource version, a decimal text
    int type = 0;         // 0 required, 1 optional
    std::string size;     // a display text
    std::string url;      // the address of the .zip package
};
