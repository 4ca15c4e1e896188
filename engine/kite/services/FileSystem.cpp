/*
 * Turns resource names into paths on disk and does the file work beneath them. Lookups run from
 * fileData through fullPathForFilename to readFile, trying one candidate path after another. The
 * setters for search paths and the resource root, and the helpers that write or remove files, end
 * by raising one process-wide counter, which tells callers when a remembered lookup is stale. That
 * counter lives outside the instance, so a new instance cannot bring an old number back.
 */
#include "kite/services/FileSystem.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kite/base/Log.h"
#include "kite/base/Singletons.h"

namespace kite {

namespace {

// Never goes back, not even when the instance is made anew.
std::atomic<unsigned long long> g_filesGeneration{1};

// Marks a change once the function that holds it has returned (its work done).
struct NoteChangeOnExit {
    // Runs on each return path, failures included, since a removal that fails midway may already
    // have deleted files. Raising the number before the work would let a caller store an old
    // lookup under the new number and keep it.
    ~NoteChangeOnExit() { FileSystem::noteFilesChanged(); }
};

bool isAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

bool makeOneDirectory(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) == 0) return true;
    // EEXIST also comes when a plain file holds the name, so only a real directory counts as
    // success. This also accepts a directory that another process made a moment earlier.
    return errno == EEXIST && FileSystem::isDirectoryExist(path);
}

}  // namespace

// The acquire load pairs with the increment below: a thread that sees the new number also sees the
// work done before it.
unsigned long long FileSystem::filesGeneration() { return g_filesGeneration.load(std::memory_order_acquire); }

void FileSystem::noteFilesChanged() { g_filesGeneration.fetch_add(1, std::memory_order_acq_rel); }

FileSystem::FileSystem() {
    // A new instance starts with no search paths, so lookups remembered from an earlier one no
    // longer hold.
    noteFilesChanged();
    const char* root = std::getenv("QX_RESOURCE_ROOT");
    if (root && *root) resourceRoot_ = withSlash(root);
}

// Gives "res" and "res/" one spelling, which the duplicate checks and the plain joining of path
// and name rely on. An empty path must stay empty, or the current directory would turn into "/".
std::string FileSystem::withSlash(const std::string& path) {
    if (path.empty() || path.back() == '/') return path;
    return path + "/";
}

void FileSystem::addSearchPath(const std::string& path) {
    std::string p = withSlash(path);
    // A path already listed keeps its earlier place; adding it again does not move it to the end.
    if (std::find(searchPaths_.begin(), searchPaths_.end(), p) == searchPaths_.end()) searchPaths_.push_back(p);
    noteFilesChanged();
}

void FileSystem::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    for (const std::string& p : paths) addSearchPath(p);
    // With an empty list the loop marks nothing, so this call is what reports the clearing.
    noteFilesChanged();
}

void FileSystem::insertSearchPathFront(const std::string& path) {
    FileSystem* fs = getInstance();
    std::string p = withSlash(path);
    // Erasing first makes this a move to the front when the path is already listed.
    fs->searchPaths_.erase(std::remove(fs->searchPaths_.begin(), fs->searchPaths_.end(), p), fs->searchPaths_.end());
    fs->searchPaths_.insert(fs->searchPaths_.begin(), p);
    noteFilesChanged();
}

void FileSystem::removeSearchPath(const std::string& path) {
    FileSystem* fs = getInstance();
    std::string p = withSlash(path);
    fs->searchPaths_.erase(std::remove(fs->searchPaths_.begin(), fs->searchPaths_.end(), p), fs->searchPaths_.end());
    noteFilesChanged();
}

void FileSystem::setResourceRoot(const std::string& root) {
    resourceRoot_ = withSlash(root);
    noteFilesChanged();
}

std::string FileSystem::fullPathForFilename(const std::string& name) const {
    // The C calls would stop at a NUL byte and test a shorter name than the one given.
    if (name.empty() || name.find('\0') != std::string::npos) return std::string();
    if (isAbsolute(name)) return isRegularFile(name) ? name : std::string();
    for (const std::string& sp : searchPaths_) {
        // With root "/data/", search paths "hd/" and "/patch/" and the name "a.png", the tries are
        // "/data/hd/a.png", "/patch/a.png" and at last "/data/a.png".
        std::string candidate = (isAbsolute(sp) ? sp : resourceRoot_ + sp) + name;
        if (isRegularFile(candidate)) return candidate;
    }
    std::string candidate = resourceRoot_ + name;
    return isRegularFile(candidate) ? candidate : std::string();
}

bool FileSystem::fileData(const std::string& name, std::vector<unsigned char>& out) const {
    out.clear();
    std::string path = fullPathForFilename(name);
    if (path.empty()) return false;
    return readFile(path, out);
}

std::string FileSystem::stringFromFile(const std::string& name) const {
    std::vector<unsigned char> data;
    // An empty file and a missing one both give ""; fileData tells them apart.
    if (!fileData(name, data)) return std::string();
    return std::string(data.begin(), data.end());
}

// Worked out on the first call and kept in a mutable field, so later changes to the environment
// have no effect. With HOME=/home/u and no QX_WRITABLE_DIR it gives
// "/home/u/.local/share/qxclient/". The path is returned even when the directory could not be
// made; that is only logged.
std::string FileSystem::writablePath() const {
    if (writablePath_.empty()) {
        const char* env = std::getenv("QX_WRITABLE_DIR");
        if (env && *env) {
            writablePath_ = withSlash(env);
        } else {
            const char* home = std::getenv("HOME");
            writablePath_ = std::string(home && *home ? home : "/tmp") + "/.local/share/qxclient/";
        }
        if (!createDirectory(writablePath_)) log("FileSystem: cannot create the writable directory %s", writablePath_.c_str());
    }
    return writablePath_;
}

void FileSystem::setWritablePath(const std::string& path) {
    writablePath_ = withSlash(path);
    // An empty path creates nothing and makes the next writablePath() call choose the default
    // again.
    if (!writablePath_.empty() && !createDirectory(writablePath_))
        log("FileSystem: cannot create the writable directory %s", writablePath_.c_str());
}

bool FileSystem::isRegularFile(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FileSystem::isDirectoryExist(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// For "/a/b/c/" the loop makes "/a", "/a/b" and "/a/b/c"; the search starts at 1 so that the
// leading slash yields no empty prefix. The last call then meets an existing directory, which
// counts as success.
bool FileSystem::createDirectory(const std::string& path) {
    if (path.empty()) return false;
    if (isDirectoryExist(path)) return true;
    // Make each missing ancestor in turn.
    for (size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1)) {
        std::string prefix = path.substr(0, pos);
        if (!isDirectoryExist(prefix) && !makeOneDirectory(prefix)) return false;
    }
    return makeOneDirectory(path) || isDirectoryExist(path);
}

bool FileSystem::removeDirectory(const std::string& path) {
    NoteChangeOnExit changed;
    if (path.empty()) return false;
    // Trailing slashes go first because lstat on "link/" would follow the link, and a link to a
    // directory must be refused here.
    std::string dir = path;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    struct stat st;
    if (::lstat(dir.c_str(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode)) return false;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return false;
    // One failure does not end the sweep: the removal calls below stand left of &&, so they run
    // even when ok is already false.
    bool ok = true;
    while (struct dirent* e = ::readdir(d)) {
        // Following these entries would recurse into the directory itself or its parent.
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        std::string child = dir + "/" + e->d_name;
        struct stat cst;
        if (::lstat(child.c_str(), &cst) != 0) { ok = false; continue; }
        // Symbolic links are removed themselves, never followed.
        if (S_ISDIR(cst.st_mode)) ok = removeDirectory(child) && ok;
        else ok = (::unlink(child.c_str()) == 0) && ok;
    }
    ::closedir(d);
    return (::rmdir(dir.c_str()) == 0) && ok;
}

bool FileSystem::removeFile(const std::string& path) {
    NoteChangeOnExit changed;
    // The check follows symbolic links but unlink does not: for a link to a regular file, the link
    // goes and its target stays.
    return !path.empty() && isRegularFile(path) && ::unlink(path.c_str()) == 0;
}

bool FileSystem::readFile(const std::string& path, std::vector<unsigned char>& out) {
    out.clear();
    if (path.empty()) return false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    // Checked on the open descriptor, so the answer concerns the very file being read, even if the
    // path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // Only a size hint; the loop reads until end of file, so a file that grows or shrinks is still
    // read correctly.
    out.reserve(static_cast<size_t>(st.st_size));
    unsigned char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            out.clear();
            return false;
        }
        if (n == 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    ::close(fd);
    return true;
}

// Builds the new content in a temporary file and renames it into place, so a failure before the
// rename leaves the old file untouched. A null pointer is accepted with size 0 and gives an empty
// file.
bool FileSystem::writeFile(const std::string& path, const void* data, size_t size) {
    NoteChangeOnExit changed;
    if (path.empty() || (size > 0 && !data)) return false;
    // The temporary file sits in the same directory because rename works only within one file
    // system. mkstemp replaces the X characters in this string with the actual name.
    std::string temp = path + ".tmpXXXXXX";
    int fd = ::mkstemp(&temp[0]);
    if (fd < 0) return false;
    const unsigned char* p = static_cast<const unsigned char*>(data);
    size_t left = size;
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        // A write may take less than asked: of 100 bytes it may accept 60, and the next round
        // sends the other 40.
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The data reaches the disk before the name does: a crash after the rename
    // must not leave an empty or cut file under the old name.
    while (ok && ::fsync(fd) != 0) {
        if (errno != EINTR) ok = false;
    }
    // close stands first so that the descriptor is released after a failed write too.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

bool FileSystem::confinedPath(const std::string& root, const std::string& relative, std::string& out) {
    out.clear();
    if (relative.empty() || isAbsolute(relative) || relative.find('\0') != std::string::npos) return false;
    size_t start = 0;
    // Checks the text one component at a time: "a/../b" is refused at its second component, while
    // "a..b/c" passes. The last component sets start to size + 1, which ends the loop.
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string::npos) end = relative.size();
        if (relative.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    out = withSlash(root) + relative;
    return true;
}

}  // namespace kite
