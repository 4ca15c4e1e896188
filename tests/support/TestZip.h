// Builds zip files for tests with libzip: regular files, folders and symbolic
// links, any entry name (hostile ones too).
#pragma once

#include <string>
#include <vector>

namespace qxtest {

struct ZipItem {
    enum Kind { File, Folder, Link };
    std::string name;
    std::string content;  // a file's bytes, a link's target
    Kind kind = File;
    bool stored = false;  // kept as it is, not deflated
};

// Writes the zip; false (with a test failure message on stderr) when libzip fails.
bool writeZip(const std::string& path, const std::vector<ZipItem>& items);
// The zip's bytes.
std::string zipBytes(const std::vector<ZipItem>& items);

// Every path under a folder (relative, sorted; folders end in '/', links in '@').
std::vector<std::string> listTree(const std::string& folder);

}  // namespace qxtest
