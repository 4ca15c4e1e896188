#include "kite/services/UpdateManager.h"

#include <curl/curl.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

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
    if (in) zip_fclose(in);
    if (::close(fd) != 0) ok = false;
    return ok;
}

// The folder a patch is unpacked into before anything of it reaches the
// storage folder: beside it (so that its files move into place by rename),
// named after it, made 0700, removed with all it holds when the run ends.
// new/ holds the unpacked tree, old/ the storage folder's files it replaced
// until the run has ended.
class Staging {
public:
    explicit Staging(const std::string& root) {
        std::string folder = root;
        while (!folder.empty() && folder.back() == '/') folder.pop_back();
        const size_t slash = folder.rfind('/');
        const std::string base = slash == std::string::npos ? folder : folder.substr(slash + 1);
        if (base.empty()) {
            log("UpdateManager: %s has no folder beside it to unpack in", root.c_str());
            return;
        }
        const std::string parent = folder.substr(0, slash == std::string::npos ? 0 : slash + 1);
        const std::string pattern = parent + "." + base + ".unpack-XXXXXX";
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

int unpackArchive(zip_t* archive, const std::string& rootIn, const UpdateManager::Limits& limits,
                  const std::atomic<bool>* cancel) {
    const std::string root = FileSystem::withSlash(rootIn);
    zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || static_cast<zip_uint64_t>(count) > limits.maxEntries) {
        log("UpdateManager: the package holds too many entries (%lld, at most %zu)", static_cast<long long>(count),
            limits.maxEntries);
        return UpdateManager::kUncompress;
    }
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
    if (!moveIntoPlace(staging, root, std::string(), journal)) {
        putBack(journal);
        log("UpdateManager: the package is not applied: the storage folder is left as it was");
        return UpdateManager::kUncompress;
    }
    return kSuccess;
}

// ---- Downloading

struct Download {
    int fd = -1;
    uint64_t written = 0;
    uint64_t maxSize = 0;
    bool overLimit = false;
    bool writeFailed = false;
    int lastPercent = -1;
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
    return n;
}

int onTransferInfo(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    Download* d = static_cast<Download*>(user);
    if (d->shared->cancel.load(std::memory_order_relaxed)) return 1;  // aborts the transfer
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
    const std::string zipPath = job.storage + UpdateManager::kPackageFileName;
    if (!FileSystem::createDirectory(job.storage)) {
        log("UpdateManager: the storage folder cannot be created");
        finish(UpdateManager::kCreateFile);
        return;
    }
    Download d;
    d.fd = ::open(zipPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (d.fd < 0) {
        log("UpdateManager: the package file cannot be created: %s", std::strerror(errno));
        finish(UpdateManager::kCreateFile);
        return;
    }
    d.maxSize = job.limits.maxPackageSize;
    d.shared = shared.get();
    d.weak = weak;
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
        if (job.connectTimeout > 0) curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, job.connectTimeout);
        // A transfer that stalls (under 1 byte/s for 30 s) counts as lost.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, 30L);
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
        if (code != CURLE_OK) log("UpdateManager: the download failed: %s", curl_easy_strerror(code));
        else log("UpdateManager: the download failed: HTTP status %ld", status);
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

void UpdateManager::setDelegate(UpdateManagerDelegate* delegate) {
    delegate_ = delegate;
    Object* object = dynamic_cast<Object*>(delegate);
    delegateIsObject_ = object != nullptr;
    delegateObject_ = object;
}

UpdateManagerDelegate* UpdateManager::delegate() const {
    if (delegateIsObject_ && !delegateObject_.alive()) return nullptr;
    return delegate_;
}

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
    if (UpdateManagerDelegate* d = delegate()) d->onProgress(percent);
}

void UpdateManager::finishForWorker(int errorCode) {
    if (!running_) return;
    running_ = false;
    // The delegate may destroy this manager: it is called last.
    if (errorCode != kSuccess) {
        if (UpdateManagerDelegate* d = delegate()) d->onError(errorCode);
        return;
    }
    if (!downloadedVersion_.empty()) {
        SettingsStore* settings = SettingsStore::getInstance();
        settings->setStringForKey(kVersionKey, downloadedVersion_);
        settings->flush();
    }
    setSearchPath();
    if (UpdateManagerDelegate* d = delegate()) d->onSuccess();
}

void UpdateManager::insertSearchPath(const std::string& path) {
    const std::vector<std::string>& paths = FileSystem::getInstance()->searchPaths();
    if (std::find(paths.begin(), paths.end(), FileSystem::withSlash(path)) != paths.end()) return;
    FileSystem::insertSearchPathFront(path);
}

void UpdateManager::removeSearchPath(const std::string& path) { FileSystem::removeSearchPath(path); }

int UpdateManager::unpack(const std::string& zipPath, const std::string& storagePath, const Limits& limits,
                          const std::atomic<bool>* cancel) {
    int error = 0;
    zip_t* archive = zip_open(zipPath.c_str(), ZIP_RDONLY, &error);
    if (!archive) {
        log("UpdateManager: the package is no zip (libzip error %d)", error);
        return kUncompress;
    }
    int result = unpackArchive(archive, storagePath, limits, cancel);
    zip_discard(archive);
    return result;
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
    int result = unpackArchive(archive, storagePath, limits, nullptr);
    zip_discard(archive);
    return result;
}

}  // namespace kite
