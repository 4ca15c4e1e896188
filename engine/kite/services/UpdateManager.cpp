#include "kite/services/UpdateManager.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
#include <curl/curl.h>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>
#include <zip.h>

#include "kite/base/Log.h"
#include "kite/base/MainThread.h"
#include "kite/services/FileSystem.h"
#include "kite/services/SettingsStore.h"

namespace kite {

// Shared by the manager (main thread) and its worker.
struct UpdateManager::Shared {
    std::atomic<bool> cancel{false};
    std::thread worker;
    UpdateManager* owner = nullptr;  // read and written on the main thread only
};

namespace {

const int kSuccess = UpdateManager::kDone;

// ---- Unpacking

// An entry name that stays under the storage folder: not empty, not absolute,
// no ".." component, no backslash (another system's separator), no NUL.
bool safeName(const char* name, size_t length) {
    if (length == 0 || name[0] == '/') return false;
    size_t start = 0;
    for (size_t i = 0; i <= length; ++i) {
        if (i < length) {
            char c = name[i];
            if (c == '\0' || c == '\\') return false;
            if (c != '/') continue;
        }
        if (i - start == 2 && name[start] == '.' && name[start + 1] == '.') return false;
        start = i + 1;
    }
    return true;
}

// ---- The package's own entry names
//
// libzip hands every name with each NUL in it turned into a space, whatever the
// flags, so such a name cannot be told from one with a space. The names are
// read here as the package's central directory carries them: of the end
// records in the package's last 64 KiB, those whose directory agrees with
// libzip's (the same count, each name the same once a NUL reads as a space)
// are the ones libzip can have read. A NUL in a name of any of them refuses the
// package, and so does a package where none agrees.

// The package's bytes, read at an offset.
class PackageBytes {
public:
    virtual ~PackageBytes() = default;
    virtual uint64_t size() const = 0;
    // Exactly n bytes at offset into out; false past the end or on a read error.
    virtual bool read(uint64_t offset, size_t n, std::string& out) = 0;
};

class MemoryBytes : public PackageBytes {
public:
    MemoryBytes(const void* data, size_t size) : data_(static_cast<const char*>(data)), size_(size) {}
    uint64_t size() const override { return size_; }
    bool read(uint64_t offset, size_t n, std::string& out) override {
        if (offset > size_ || n > size_ - offset) return false;
        out.assign(data_ + offset, n);
        return true;
    }

private:
    const char* data_;
    size_t size_;
};

// Reads through a block of its own, so that a directory read entry by entry
// costs few reads.
class FileBytes : public PackageBytes {
public:
    // Takes the descriptor.
    explicit FileBytes(int fd) : fd_(fd) {
        struct stat st;
        if (fd_ >= 0 && ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode)) size_ = static_cast<uint64_t>(st.st_size);
    }
    ~FileBytes() override {
        if (fd_ >= 0) ::close(fd_);
    }
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    uint64_t size() const override { return size_; }
    bool read(uint64_t offset, size_t n, std::string& out) override {
        if (fd_ < 0 || offset > size_ || n > size_ - offset) return false;
        if (offset < blockStart_ || offset + n > blockStart_ + block_.size()) {
            const size_t want = static_cast<size_t>(std::min<uint64_t>(std::max<size_t>(n, 64 * 1024), size_ - offset));
            block_.resize(want);
            size_t done = 0;
            while (done < want) {
                ssize_t r = ::pread(fd_, &block_[done], want - done, static_cast<off_t>(offset + done));
                if (r < 0 && errno == EINTR) continue;
                if (r <= 0) {
                    block_.clear();
                    return false;
                }
                done += static_cast<size_t>(r);
            }
            blockStart_ = offset;
        }
        out.assign(block_, static_cast<size_t>(offset - blockStart_), n);
        return true;
    }

private:
    int fd_;
    uint64_t size_ = 0;
    uint64_t blockStart_ = 0;
    std::string block_;
};

uint32_t le16(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8;
}
uint32_t le32(const std::string& b, size_t at) { return le16(b, at) | le16(b, at + 2) << 16; }
uint64_t le64(const std::string& b, size_t at) {
    return static_cast<uint64_t>(le32(b, at)) | static_cast<uint64_t>(le32(b, at + 4)) << 32;
}

struct RawName {
    std::string name;     // as the directory carries it
    std::string unicode;  // the name of a Unicode Path field (0x7075), when there is one
    bool hasUnicode = false;
};

// Where a directory lies, by its end record at `end` (the zip64 record when a
// locator comes before it).
bool directoryPlace(PackageBytes& bytes, uint64_t end, const std::string& record, uint64_t& count, uint64_t& offset,
                    uint64_t& size) {
    count = le16(record, 10);
    size = le32(record, 12);
    offset = le32(record, 16);
    std::string locator;
    if (end >= 20 && bytes.read(end - 20, 20, locator) && le32(locator, 0) == 0x07064b50) {
        std::string record64;
        if (!bytes.read(le64(locator, 8), 56, record64) || le32(record64, 0) != 0x06064b50) return false;
        count = le64(record64, 32);
        size = le64(record64, 40);
        offset = le64(record64, 48);
    }
    return offset <= bytes.size() && size <= bytes.size() - offset;
}

bool readDirectory(PackageBytes& bytes, uint64_t count, uint64_t offset, uint64_t size, std::vector<RawName>& out) {
    out.clear();
    const uint64_t stop = offset + size;
    uint64_t at = offset;
    std::string header;
    std::string extra;
    for (uint64_t i = 0; i < count; ++i) {
        if (stop - at < 46 || !bytes.read(at, 46, header) || le32(header, 0) != 0x02014b50) return false;
        const uint64_t nameLength = le16(header, 28), extraLength = le16(header, 30), commentLength = le16(header, 32);
        if (stop - at - 46 < nameLength + extraLength + commentLength) return false;
        RawName raw;
        if (!bytes.read(at + 46, static_cast<size_t>(nameLength), raw.name) ||
            !bytes.read(at + 46 + nameLength, static_cast<size_t>(extraLength), extra))
            return false;
        for (size_t f = 0; f + 4 <= extra.size();) {
            const size_t id = le16(extra, f), length = le16(extra, f + 2);
            if (length > extra.size() - f - 4) break;
            if (id == 0x7075 && length >= 5) {
                raw.hasUnicode = true;
                raw.unicode = extra.substr(f + 9, length - 5);
            }
            f += 4 + length;
        }
        out.push_back(std::move(raw));
        at += 46 + nameLength + extraLength + commentLength;
    }
    return true;
}

std::string spaced(std::string name) {
    std::replace(name.begin(), name.end(), '\0', ' ');
    return name;
}

bool agrees(zip_t* archive, const std::vector<RawName>& raw) {
    for (size_t i = 0; i < raw.size(); ++i) {
        const char* name = zip_get_name(archive, i, ZIP_FL_ENC_RAW);
        if (!name) return false;
        const std::string unicode = raw[i].unicode.substr(0, raw[i].unicode.find('\0'));
        if (spaced(raw[i].name) != name && !(raw[i].hasUnicode && unicode == name)) return false;
    }
    return true;
}

// True when the names libzip reads are the package's own and none holds a NUL.
bool rawNamesAreSound(zip_t* archive, PackageBytes& bytes, uint64_t count) {
    const uint64_t size = bytes.size();
    const uint64_t tailSize = std::min<uint64_t>(size, 22 + 65535);
    const uint64_t tailStart = size - tailSize;
    std::string tail;
    if (tailSize < 22 || !bytes.read(tailStart, static_cast<size_t>(tailSize), tail)) {
        log("UpdateManager: the package is refused: its directory cannot be read");
        return false;
    }
    bool agreed = false;
    std::set<std::tuple<uint64_t, uint64_t, uint64_t>> tried;
    std::vector<RawName> raw;
    for (size_t at = tail.size() - 22 + 1; at-- > 0;) {
        if (le32(tail, at) != 0x06054b50) continue;
        uint64_t entries = 0, offset = 0, length = 0;
        if (!directoryPlace(bytes, tailStart + at, tail.substr(at, 22), entries, offset, length) || entries != count ||
            !tried.insert(std::make_tuple(entries, offset, length)).second)
            continue;
        if (!readDirectory(bytes, entries, offset, length, raw) || !agrees(archive, raw)) continue;
        agreed = true;
        for (const RawName& r : raw) {
            if (r.name.find('\0') != std::string::npos || (r.hasUnicode && r.unicode.find('\0') != std::string::npos)) {
                log("UpdateManager: the package is refused: the name of the entry \"%s\" holds a NUL",
                    spaced(r.name).c_str());
                return false;
            }
        }
    }
    if (!agreed) log("UpdateManager: the package is refused: its directory cannot be read");
    return agreed;
}

struct Entry {
    zip_uint64_t index = 0;
    std::string name;
    bool directory = false;
    zip_uint64_t size = 0;
};

// Makes root + relative's folders (0700), never through a link; relative ends
// with the folder's '/' or names a file whose parent folders are made.
bool makeFolders(const std::string& root, const std::string& relative) {
    std::string path = root;
    size_t start = 0;
    for (size_t slash = relative.find('/'); slash != std::string::npos; slash = relative.find('/', start)) {
        std::string part = relative.substr(start, slash - start);
        start = slash + 1;
        if (part.empty() || part == ".") continue;
        path += part;
        if (::mkdir(path.c_str(), 0700) != 0) {
            struct stat st;
            if (errno != EEXIST || ::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
        }
        path += '/';
    }
    return true;
}

bool writeEntry(zip_t* archive, const Entry& e, const std::string& root, const std::atomic<bool>* cancel,
                std::vector<char>& buffer) {
    if (!makeFolders(root, e.name)) {
        log("UpdateManager: a folder of \"%s\" cannot be made", e.name.c_str());
        return false;
    }
    const std::string path = root + e.name;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        log("UpdateManager: \"%s\" cannot be written: %s", e.name.c_str(), std::strerror(errno));
        return false;
    }
    zip_file_t* in = zip_fopen_index(archive, e.index, 0);
    bool ok = in != nullptr;
    zip_uint64_t total = 0;
    while (ok) {
        if (cancel && cancel->load(std::memory_order_relaxed)) {
            ok = false;
            break;
        }
        zip_int64_t n = zip_fread(in, buffer.data(), buffer.size());
        if (n < 0) {
            log("UpdateManager: \"%s\" cannot be read from the package: %s", e.name.c_str(), zip_file_strerror(in));
            ok = false;
            break;
        }
        if (n == 0) break;
        total += static_cast<zip_uint64_t>(n);
        if (total > e.size) {
            log("UpdateManager: \"%s\" is longer than it declares", e.name.c_str());
            ok = false;
            break;
        }
        const char* p = buffer.data();
        size_t left = static_cast<size_t>(n);
        while (left > 0) {
            ssize_t w = ::write(fd, p, left);
            if (w < 0) {
                if (errno == EINTR) continue;
                log("UpdateManager: \"%s\" cannot be written: %s", e.name.c_str(), std::strerror(errno));
                ok = false;
                break;
            }
            p += w;
            left -= static_cast<size_t>(w);
        }
    }
    if (ok && total != e.size) {
        log("UpdateManager: \"%s\" is shorter than it declares", e.name.c_str());
        ok = false;
    }
    if (in) zip_fclose(in);
    if (::close(fd) != 0) ok = false;
    return ok;
}

// The name pattern of something made beside a folder, outside it:
// "<parent>/.<folder>.<what>-XXXXXX"; empty when the folder has no name.
std::string besidePattern(const std::string& root, const char* what) {
    std::string folder = root;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    const size_t slash = folder.rfind('/');
    const std::string base = slash == std::string::npos ? folder : folder.substr(slash + 1);
    if (base.empty()) return std::string();
    const std::string parent = folder.substr(0, slash == std::string::npos ? 0 : slash + 1);
    return parent + "." + base + "." + what + "-XXXXXX";
}

// The folder a patch is unpacked into before anything of it reaches the
// storage folder: beside it (so that its files move into place by rename),
// named after it, made 0700, removed with all it holds when the run ends.
// new/ holds the unpacked tree, old/ the storage folder's files it replaced
// until the run has ended.
class Staging {
public:
    explicit Staging(const std::string& root) {
        const std::string pattern = besidePattern(root, "unpack");
        if (pattern.empty()) {
            log("UpdateManager: %s has no folder beside it to unpack in", root.c_str());
            return;
        }
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (::mkdtemp(name.data())) {
            path_ = std::string(name.data()) + "/";
            ok_ = ::mkdir(fresh().c_str(), 0700) == 0 && ::mkdir(replaced().c_str(), 0700) == 0;
        }
        if (!ok_)
            log("UpdateManager: no unpacking folder can be made beside %s: %s", root.c_str(), std::strerror(errno));
    }
    ~Staging() {
        if (!path_.empty() && !FileSystem::removeDirectory(path_))
            log("UpdateManager: the unpacking folder %s cannot be removed", path_.c_str());
    }
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;
    bool ok() const { return ok_; }
    std::string fresh() const { return path_ + "new/"; }
    std::string replaced() const { return path_ + "old/"; }

private:
    std::string path_;
    bool ok_ = false;
};

// What moving the unpacked tree into the storage folder changed, to undo it.
struct Journal {
    struct Step {
        std::string target;  // a path in the storage folder
        std::string backup;  // where the file it replaced waits; empty: the target was new
    };
    std::vector<Step> steps;
    size_t backups = 0;
};

bool isDirectory(const struct stat& st) { return S_ISDIR(st.st_mode); }

// The names in a folder, sorted (so a run moves things in a fixed order).
bool listFolder(const std::string& folder, std::vector<std::string>& names) {
    DIR* d = ::opendir(folder.c_str());
    if (!d) return false;
    while (struct dirent* e = ::readdir(d))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.push_back(e->d_name);
    ::closedir(d);
    std::sort(names.begin(), names.end());
    return true;
}

// Moves staging.fresh() + relative's contents into root + relative: what the
// storage folder lacks moves whole (a folder with all under it), a folder on
// both sides is merged, a file replaces a file (which goes to
// staging.replaced()). Any other clash (a folder against a file, a link) fails.
// Each change goes to the journal before the next one.
bool moveIntoPlace(const Staging& staging, const std::string& root, const std::string& relative, Journal& journal) {
    const std::string from = staging.fresh() + relative;
    std::vector<std::string> names;
    if (!listFolder(from, names)) {
        log("UpdateManager: the unpacked folder \"%s\" cannot be read: %s", relative.c_str(), std::strerror(errno));
        return false;
    }
    for (const std::string& name : names) {
        const std::string rel = relative + name;
        const std::string source = from + name;
        const std::string target = root + rel;
        struct stat src;
        struct stat dst;
        if (::lstat(source.c_str(), &src) != 0) {
            log("UpdateManager: the unpacked \"%s\" is gone: %s", rel.c_str(), std::strerror(errno));
            return false;
        }
        if (::lstat(target.c_str(), &dst) != 0) {
            if (errno != ENOENT || ::rename(source.c_str(), target.c_str()) != 0) {
                log("UpdateManager: \"%s\" cannot be put in place: %s", rel.c_str(), std::strerror(errno));
                return false;
            }
            journal.steps.push_back({target, std::string()});
            continue;
        }
        if (isDirectory(src) && isDirectory(dst)) {
            if (!moveIntoPlace(staging, root, rel + "/", journal)) return false;
            continue;
        }
        if (!S_ISREG(src.st_mode) || !S_ISREG(dst.st_mode)) {
            const char* found = isDirectory(dst)       ? "a folder"
                                : S_ISREG(dst.st_mode) ? "a file"
                                : S_ISLNK(dst.st_mode) ? "a link"
                                                       : "no file or folder";
            log("UpdateManager: \"%s\" in the storage folder is %s where the package puts a %s", rel.c_str(), found,
                isDirectory(src) ? "folder" : "file");
            return false;
        }
        const std::string backup = staging.replaced() + std::to_string(journal.backups++);
        if (::rename(target.c_str(), backup.c_str()) != 0) {
            log("UpdateManager: \"%s\" cannot be replaced: %s", rel.c_str(), std::strerror(errno));
            return false;
        }
        journal.steps.push_back({target, backup});
        if (::rename(source.c_str(), target.c_str()) != 0) {
            log("UpdateManager: \"%s\" cannot be put in place: %s", rel.c_str(), std::strerror(errno));
            return false;
        }
    }
    return true;
}

// Undoes the journal, last change first: what was new is removed, what was
// replaced comes back.
void putBack(const Journal& journal) {
    for (auto it = journal.steps.rbegin(); it != journal.steps.rend(); ++it) {
        bool ok;
        if (!it->backup.empty()) {
            ok = ::rename(it->backup.c_str(), it->target.c_str()) == 0;
        } else {
            struct stat st;
            ok = ::lstat(it->target.c_str(), &st) == 0 &&
                 (isDirectory(st) ? FileSystem::removeDirectory(it->target) : ::unlink(it->target.c_str()) == 0);
        }
        if (!ok)
            log("UpdateManager: \"%s\" cannot be put back as it was: %s", it->target.c_str(), std::strerror(errno));
    }
}

int unpackArchive(zip_t* archive, PackageBytes& bytes, const std::string& rootIn, const UpdateManager::Limits& limits,
                  const std::atomic<bool>* cancel) {
    const std::string root = FileSystem::withSlash(rootIn);
    zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || static_cast<zip_uint64_t>(count) > limits.maxEntries) {
        log("UpdateManager: the package holds too many entries (%lld, at most %zu)", static_cast<long long>(count),
            limits.maxEntries);
        return UpdateManager::kUncompress;
    }
    if (!rawNamesAreSound(archive, bytes, static_cast<uint64_t>(count))) return UpdateManager::kUncompress;
    // Every name is checked before anything is written.
    std::vector<Entry> entries;
    entries.reserve(static_cast<size_t>(count));
    uint64_t total = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE)) {
            log("UpdateManager: entry %llu of the package cannot be read", static_cast<unsigned long long>(i));
            return UpdateManager::kUncompress;
        }
        const size_t length = std::strlen(st.name);
        if (!safeName(st.name, length)) {
            log("UpdateManager: the package is refused: the entry \"%s\" would leave the storage folder", st.name);
            return UpdateManager::kUncompress;
        }
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive, i, 0, &system, &attributes) == 0 && system == ZIP_OPSYS_UNIX) {
            const unsigned type = (attributes >> 16) & S_IFMT;
            if (type != 0 && type != S_IFREG && type != S_IFDIR) {
                log("UpdateManager: the package is refused: the entry \"%s\" is %s", st.name,
                    type == S_IFLNK ? "a symbolic link" : "no regular file");
                return UpdateManager::kUncompress;
            }
        }
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
            log("UpdateManager: the package is refused: the entry \"%s\" is encrypted", st.name);
            return UpdateManager::kUncompress;
        }
        total += st.size;
        if (st.size > limits.maxUnpackedSize || total > limits.maxUnpackedSize) {
            log("UpdateManager: the package is refused: it unpacks to more than %llu bytes",
                static_cast<unsigned long long>(limits.maxUnpackedSize));
            return UpdateManager::kUncompress;
        }
        Entry e;
        e.index = i;
        e.name.assign(st.name, length);
        e.directory = st.name[length - 1] == '/';
        e.size = st.size;
        entries.push_back(std::move(e));
    }
    // Everything is unpacked and checked beside the storage folder first; only
    // then do the files move into place, and a failure on the way puts back
    // what had moved: the storage folder is either as it was or fully updated.
    Staging staging(root);
    if (!staging.ok()) return UpdateManager::kUncompress;
    const std::string fresh = staging.fresh();
    std::vector<char> buffer(64 * 1024);
    for (const Entry& e : entries) {
        if (cancel && cancel->load(std::memory_order_relaxed)) return UpdateManager::kUncompress;
        bool ok = e.directory ? makeFolders(fresh, e.name) : writeEntry(archive, e, fresh, cancel, buffer);
        if (!ok) {
            if (e.directory) log("UpdateManager: the folder \"%s\" cannot be made", e.name.c_str());
            return UpdateManager::kUncompress;
        }
    }
    if (cancel && cancel->load(std::memory_order_relaxed)) return UpdateManager::kUncompress;
    Journal journal;
    // Whatever the outcome, files under the storage folder may have changed
    // (moved in, or put back): lookups remembered before are dropped.
    struct NoteChanges {
        ~NoteChanges() { FileSystem::noteFilesChanged(); }
    } changed;
    if (!moveIntoPlace(staging, root, std::string(), journal)) {
        putBack(journal);
        log("UpdateManager: the package is not applied: the storage folder is left as it was");
        return UpdateManager::kUncompress;
    }
    return kSuccess;
}

// ---- Downloading

using Clock = std::chrono::steady_clock;

// The low-speed rule: a download that brought fewer than limit * seconds bytes
// over the last `seconds` seconds is lost. Arrivals are kept by the 50 ms, for
// the span of the rule.
class SpeedWatch {
public:
    SpeedWatch(uint32_t limit, uint32_t seconds, Clock::time_point start)
        : needed_(static_cast<uint64_t>(limit) * seconds), span_(std::chrono::seconds(seconds)), start_(start) {}

    void arrived(uint64_t total, Clock::time_point now) {
        if (!steps_.empty() && now - steps_.back().first < std::chrono::milliseconds(50)) steps_.back().second = total;
        else steps_.emplace_back(now, total);
    }
    bool lost(uint64_t total, Clock::time_point now) {
        if (needed_ == 0 || now - start_ < span_) return false;
        const Clock::time_point from = now - span_;
        // The first step kept is the last one at or before the window's start.
        while (steps_.size() >= 2 && steps_[1].first <= from) steps_.pop_front();
        const uint64_t before = !steps_.empty() && steps_.front().first <= from ? steps_.front().second : 0;
        return total - before < needed_;
    }

private:
    uint64_t needed_;
    Clock::duration span_;
    Clock::time_point start_;
    std::deque<std::pair<Clock::time_point, uint64_t>> steps_;
};

struct Download {
    int fd = -1;
    uint64_t written = 0;
    uint64_t maxSize = 0;
    bool overLimit = false;
    bool writeFailed = false;
    bool lost = false;
    bool late = false;             // past the deadline of the declared length
    curl_off_t declared = 0;       // the length the reply declares (0: none yet)
    long deadline = 0;             // ms from start: the deadline in force
    Clock::time_point start;
    const UpdateManager::Limits* limits = nullptr;
    int lastPercent = -1;
    SpeedWatch* speed = nullptr;
    UpdateManager::Shared* shared = nullptr;
    std::weak_ptr<UpdateManager::Shared> weak;
};

void postProgress(const std::weak_ptr<UpdateManager::Shared>& weak, int percent) {
    MainThread::post([weak, percent] {
        std::shared_ptr<UpdateManager::Shared> s = weak.lock();
        if (s && s->owner) s->owner->progressForWorker(percent);
    });
}

size_t onData(char* data, size_t size, size_t count, void* user) {
    Download* d = static_cast<Download*>(user);
    const size_t n = size * count;
    if (d->written + n > d->maxSize) {
        d->overLimit = true;
        return 0;
    }
    const char* p = data;
    size_t left = n;
    while (left > 0) {
        ssize_t w = ::write(d->fd, p, left);
        if (w < 0) {
            if (errno == EINTR) continue;
            d->writeFailed = true;
            return 0;
        }
        p += w;
        left -= static_cast<size_t>(w);
    }
    d->written += n;
    d->speed->arrived(d->written, Clock::now());
    return n;
}

int onTransferInfo(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    Download* d = static_cast<Download*>(user);
    if (d->shared->cancel.load(std::memory_order_relaxed)) return 1;  // aborts the transfer
    const Clock::time_point at = Clock::now();
    if (d->speed->lost(d->written, at)) {
        d->lost = true;
        return 1;
    }
    if (total > 0 && total != d->declared) {
        // The length the reply declares sets the deadline, from the start of the
        // run (after a redirect, the last reply's length counts).
        d->declared = total;
        d->deadline = UpdateManager::deadlineMs(*d->limits, static_cast<uint64_t>(total));
    }
    if (d->declared > 0 && d->deadline > 0 &&
        std::chrono::duration_cast<std::chrono::milliseconds>(at - d->start).count() >= d->deadline) {
        d->late = true;
        return 1;
    }
    if (total > 0) {
        int percent = static_cast<int>(std::min<curl_off_t>(100, now * 100 / total));
        if (percent > d->lastPercent) {
            d->lastPercent = percent;
            postProgress(d->weak, percent);
        }
    }
    return 0;
}

struct Job {
    std::string url;
    std::string storage;
    std::string caFile;
    long connectTimeout = 0;
    UpdateManager::Limits limits;
};


// The worker: download, unpack, delete the package; the result goes to the main thread.
void work(std::shared_ptr<UpdateManager::Shared> shared, Job job) {
    std::weak_ptr<UpdateManager::Shared> weak = shared;
    auto finish = [&](int code) {
        if (shared->cancel.load()) return;
        bool posted = MainThread::post([weak, code] {
            std::shared_ptr<UpdateManager::Shared> s = weak.lock();
            if (s && s->owner) s->owner->finishForWorker(code);
        });
        if (!posted) log("UpdateManager: no frame loop runs: the end of an update was dropped");
    };
    if (!FileSystem::createDirectory(job.storage)) {
        log("UpdateManager: the storage folder cannot be created");
        finish(UpdateManager::kCreateFile);
        return;
    }
    // A file of this run's own, outside the folder the patch goes into: nothing
    // planted at a known name is opened, and no entry of the patch meets it.
    const std::string pattern = besidePattern(job.storage, "download");
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    Download d;
    d.fd = pattern.empty() ? -1 : ::mkostemp(name.data(), O_CLOEXEC);
    if (d.fd < 0) {
        log("UpdateManager: the package file cannot be created: %s", std::strerror(errno));
        finish(UpdateManager::kCreateFile);
        return;
    }
    const std::string zipPath(name.data());
    const Clock::time_point start = Clock::now();
    SpeedWatch speed(job.limits.lowSpeedLimit, job.limits.lowSpeedTime, start);
    d.speed = &speed;
    d.maxSize = job.limits.maxPackageSize;
    d.shared = shared.get();
    d.weak = weak;
    d.start = start;
    d.limits = &job.limits;
    const long deadline = UpdateManager::deadlineMs(job.limits);
    d.deadline = deadline;
    CURL* easy = curl_easy_init();
    CURLcode code = CURLE_FAILED_INIT;
    long status = 0;
    if (easy) {
        curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!job.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, job.caFile.c_str());
        if (job.connectTimeout > 0) curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, job.connectTimeout);
        // The low-speed rule is held by the progress callback (SpeedWatch), not
        // by libcurl's own check: that one judges a moving average of whole
        // bytes a second, which lets a transfer just under the limit go on and
        // can stop one right at it.
        if (deadline > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, deadline);
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.limits.maxPackageSize));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onData);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &d);
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onTransferInfo);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &d);
        code = curl_easy_perform(easy);
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_cleanup(easy);
    }
    const long long elapsedMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    const bool closed = ::close(d.fd) == 0;
    auto dropPackage = [&] { ::unlink(zipPath.c_str()); };
    if (shared->cancel.load()) {
        dropPackage();
        return;
    }
    if (d.writeFailed || !closed) {
        log("UpdateManager: the package file cannot be written");
        dropPackage();
        finish(UpdateManager::kCreateFile);
        return;
    }
    if (d.overLimit || code == CURLE_FILESIZE_EXCEEDED) {
        log("UpdateManager: the package is larger than %llu bytes: refused",
            static_cast<unsigned long long>(job.limits.maxPackageSize));
        dropPackage();
        finish(UpdateManager::kUncompress);
        return;
    }
    if (code != CURLE_OK || status != 200) {
        if (d.lost)
            log("UpdateManager: the download is lost: under %u bytes a second for %u s", job.limits.lowSpeedLimit,
                job.limits.lowSpeedTime);
        else if (d.late || (code == CURLE_OPERATION_TIMEDOUT && deadline > 0 && elapsedMs >= deadline))
            log("UpdateManager: the download did not end within %ld ms", d.late ? d.deadline : deadline);
        else if (code != CURLE_OK)
            log("UpdateManager: the download failed: %s", curl_easy_strerror(code));
        else
            log("UpdateManager: the download failed: HTTP status %ld", status);
        dropPackage();
        finish(UpdateManager::kNetwork);
        return;
    }
    if (d.lastPercent < 100) postProgress(weak, 100);
    const int result = UpdateManager::unpack(zipPath, job.storage, job.limits, &shared->cancel);
    dropPackage();
    finish(result);
}

}  // namespace

long UpdateManager::deadlineMs(const Limits& limits, uint64_t declaredLength) {
    if (limits.floorSpeed == 0) return 0;
    const bool declared = declaredLength > 0;
    const uint64_t length = declared ? std::min(declaredLength, limits.maxPackageSize) : limits.maxPackageSize;
    const uint64_t grace = declared ? limits.deadlineGrace : 0;
    const uint64_t whole = length / limits.floorSpeed + grace;
    if (whole >= static_cast<uint64_t>(LONG_MAX / 1000) - 1) return LONG_MAX;
    const long double part = static_cast<long double>(length % limits.floorSpeed) * 1000 /
                             static_cast<long double>(limits.floorSpeed);
    return std::max<long>(1, static_cast<long>(whole * 1000 + static_cast<uint64_t>(std::ceil(part))));
}

UpdateManager::UpdateManager(const std::string& packageUrl, const std::string& versionFileUrl,
                             const std::string& storagePath)
    : packageUrl_(packageUrl), versionFileUrl_(versionFileUrl), storagePath_(FileSystem::withSlash(storagePath)),
      shared_(std::make_shared<Shared>()) {
    shared_->owner = this;
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

UpdateManager::~UpdateManager() {
    shared_->owner = nullptr;
    shared_->cancel.store(true);
    if (shared_->worker.joinable()) shared_->worker.join();
}

void UpdateManager::setStoragePath(const std::string& path) { storagePath_ = FileSystem::withSlash(path); }

void UpdateManager::setDelegate(UpdateManagerDelegate* delegate) { delegate_ = delegate; }

UpdateManagerDelegate* UpdateManager::delegate() const { return delegate_.get(); }

bool UpdateManager::isRunning() const { return running_; }

bool UpdateManager::checkUpdate() {
    if (downloadedVersion_.empty()) return false;
    return SettingsStore::getInstance()->stringForKey(kVersionKey) != downloadedVersion_;
}

bool UpdateManager::update() {
    if (running_) return false;
    if (packageUrl_.empty() || storagePath_.empty()) {
        log("UpdateManager: no package address or no storage path");
        return false;
    }
    if (shared_->worker.joinable()) shared_->worker.join();  // the last run has ended
    Job job;
    job.url = packageUrl_;
    job.storage = storagePath_;
    job.connectTimeout = connectTimeout_;
    job.caFile = caFile_;
    job.limits = limits_;
    running_ = true;
    shared_->worker = std::thread(work, shared_, std::move(job));
    return true;
}

bool UpdateManager::finishLater(int errorCode) {
    if (running_) return false;
    running_ = true;
    std::weak_ptr<Shared> weak = shared_;
    bool posted = MainThread::post([weak, errorCode] {
        std::shared_ptr<Shared> s = weak.lock();
        if (s && s->owner) s->owner->finishForWorker(errorCode);
    });
    if (!posted) {
        running_ = false;
        log("UpdateManager: no frame loop runs: the end of an update was dropped");
    }
    return posted;
}

void UpdateManager::setSearchPath() { FileSystem::insertSearchPathFront(storagePath_); }

void UpdateManager::progressForWorker(int percent) {
    if (!running_) return;
    if (auto d = delegate_.call()) d->onProgress(percent);
}

void UpdateManager::finishForWorker(int errorCode) {
    if (!running_) return;
    running_ = false;
    // The delegate may destroy this manager: it is called last.
    if (errorCode != kSuccess) {
        if (auto d = delegate_.call()) d->onError(errorCode);
        return;
    }
    if (!downloadedVersion_.empty()) {
        SettingsStore* settings = SettingsStore::getInstance();
        settings->setStringForKey(kVersionKey, downloadedVersion_);
        settings->flush();
    }
    setSearchPath();
    if (auto d = delegate_.call()) d->onSuccess();
}

void UpdateManager::insertSearchPath(const std::string& path) {
    const std::vector<std::string>& paths = FileSystem::getInstance()->searchPaths();
    if (std::find(paths.begin(), paths.end(), FileSystem::withSlash(path)) != paths.end()) return;
    FileSystem::insertSearchPathFront(path);
}

void UpdateManager::removeSearchPath(const std::string& path) { FileSystem::removeSearchPath(path); }

int UpdateManager::unpack(const std::string& zipPath, const std::string& storagePath, const Limits& limits,
                          const std::atomic<bool>* cancel) {
    // libzip and the name check read the same file.
    const int fd = ::open(zipPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        log("UpdateManager: the package cannot be opened: %s", std::strerror(errno));
        return kUncompress;
    }
    FileBytes bytes(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    int error = 0;
    zip_t* archive = zip_fdopen(fd, ZIP_RDONLY, &error);
    if (!archive) {
        ::close(fd);
        log("UpdateManager: the package is no zip (libzip error %d)", error);
        return kUncompress;
    }
    int result = unpackArchive(archive, bytes, storagePath, limits, cancel);
    zip_discard(archive);
    return result;
}

int UpdateManager::removeLeftovers(const std::string& storagePath) {
    std::string folder = storagePath;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    const size_t slash = folder.rfind('/');
    const std::string base = slash == std::string::npos ? folder : folder.substr(slash + 1);
    if (base.empty()) return 0;
    const std::string parent = slash == std::string::npos ? std::string("./") : folder.substr(0, slash + 1);
    std::vector<std::string> names;
    if (!listFolder(parent, names)) return 0;
    int removed = 0;
    for (const std::string& name : names) {
        // ".<folder>.unpack-XXXXXX" or ".<folder>.download-XXXXXX", as a run makes them.
        bool ours = false;
        for (const char* what : {"unpack", "download"}) {
            const std::string prefix = "." + base + "." + what + "-";
            if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) ours = true;
        }
        if (!ours) continue;
        const std::string path = parent + name;
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0) continue;
        // A link is removed itself, never followed.
        const bool gone = S_ISDIR(st.st_mode) ? FileSystem::removeDirectory(path) : ::unlink(path.c_str()) == 0;
        if (gone) {
            log("UpdateManager: removed %s, left by a run that did not end", path.c_str());
            ++removed;
        } else {
            log("UpdateManager: %s, left by a run that did not end, cannot be removed", path.c_str());
        }
    }
    return removed;
}

int UpdateManager::unpackBuffer(const void* data, size_t size, const std::string& storagePath, const Limits& limits) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(data, size, 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return kUncompress;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(source);
        return kUncompress;
    }
    MemoryBytes bytes(data, size);
    int result = unpackArchive(archive, bytes, storagePath, limits, nullptr);
    zip_discard(archive);
    return result;
}

}  // namespace kite
