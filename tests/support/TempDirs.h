// A temporary resource root and writable directory for one test.
//
// While it lives, the file utilities read resources from root() (with no
// search paths) and write to writable(); the settings store starts empty
// there. The destructor removes both folders and puts the file utilities and
// the settings store back to their defaults.
#pragma once

#include <string>

namespace qxtest {

class TempDirs {
public:
    TempDirs();
    ~TempDirs();
    TempDirs(const TempDirs&) = delete;
    TempDirs& operator=(const TempDirs&) = delete;

    // Both end in '/'.
    const std::string& root() const { return root_; }
    const std::string& writable() const { return writable_; }

    // Writes a file under the resource root (parents made as needed); the full path.
    std::string writeResource(const std::string& relative, const std::string& content) const;

private:
    std::string base_;
    std::string root_;
    std::string writable_;
};

}  // namespace qxtest
