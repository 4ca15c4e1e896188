// File utilities: search paths, a resource root, the writable directory and
// plain POSIX helpers for files and directories.
//
// Rules:
//  - fullPathForFilename(name): an absolute name is taken as it is. A relative
//    name is tried under each search path in order, then as the name itself;
//    relative search paths and the name itself are taken under the resource
//    root (absolute search paths, such as a patch folder in the writable
//    directory, are used as they are). The first existing regular file wins;
//    nothing found gives "".
//  - Search paths are kept with a trailing '/' ("" stands for the root itself).
//    insertSearchPathFront / removeSearchPath are class-wide operations on the
//    one instance, for the resource-update manager.
//  - The resource root defaults to the current directory (""), or to the
//    environment variable QX_RESOURCE_ROOT when set; tests set their own.
//  - writablePath() always ends in '/', and the directory is created (0700)
//    when first asked for. It defaults to QX_WRITABLE_DIR, else
//    $HOME/.local/share/qxclient/; tests set their own.
//  - Directories are created owner-only (0700), with their missing parents.
//  - filesGeneration() is a number that changes whenever what a name resolves
//    to may have changed: a search path or the resource root set, a file
//    written or removed through these helpers, or noteFilesChanged() called
//    (the update manager does, once a patch has moved into place). Callers
//    that remember lookups keep them only while the number stays the same.
//  - confinedPath(root, relative) is the safe form for names that come from
//    outside data: it refuses absolute names, empty names, NUL bytes and any
//    ".." component, so the result stays under root.
#pragma once

#include <string>
#include <vector>

#include "kite/base/Singleton.h"

namespace kite {

class FileSystem : public Singleton<FileSystem> {
public:
    // Search paths.
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    void setSearchPaths(const std::vector<std::string>& paths);
    static void insertSearchPathFront(const std::string& path);
    static void removeSearchPath(const std::string& path);

    // Resource root (with a trailing '/' unless empty).
    void setResourceRoot(const std::string& root);
    const std::string& resourceRoot() const { return resourceRoot_; }

    std::string fullPathForFilename(const std::string& name) const;
    // Any thread.
    static unsigned long long filesGeneration();
    static void noteFilesChanged();
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
    // Reads the whole resolved file; false (out empty) when missing or unreadable.
    bool fileData(const std::string& name, std::vector<unsigned char>& out) const;
    std::string stringFromFile(const std::string& name) const;

    // Writable directory.
    std::string writablePath() const;
    void setWritablePath(const std::string& path);

    // Plain helpers on paths as given (not resolved through the search paths).
    static bool isRegularFile(const std::string& path);
    static bool isDirectoryExist(const std::string& path);
    static bool createDirectory(const std::string& path);
    static bool removeDirectory(const std::string& path);
    static bool removeFile(const std::string& path);
    static bool readFile(const std::string& path, std::vector<unsigned char>& out);
    // Replaces the file through a temporary sibling renamed over it (owner read/write).
    static bool writeFile(const std::string& path, const void* data, size_t size);
    static bool writeFile(const std::string& path, const std::string& data) {
        return writeFile(path, data.data(), data.size());
    }

    // root + relative when relative cannot leave root; false (out empty) otherwise.
    static bool confinedPath(const std::string& root, const std::string& relative, std::string& out);
    // The path with a trailing '/' ("" stays "").
    static std::string withSlash(const std::string& path);

private:
    friend class Singleton<FileSystem>;
    FileSystem();

    std::vector<std::string> searchPaths_;
    std::string resourceRoot_;
    mutable std::string writablePath_;
};

}  // namespace kite
