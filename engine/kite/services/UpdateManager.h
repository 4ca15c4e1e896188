// The resource-update manager: downloads a zip package (libcurl) into a storage
// folder and unpacks it there (libzip), on a worker thread of its own; the
// storage folder then goes to the front of the search paths.
//
// Rules:
//  - update() starts one download-and-unpack run and returns true; false (nothing
//    started) while a run is under way, or without a package address or a
//    storage path. The package is written to a file made new for the run beside
//    the storage folder (".<storage folder>.download-XXXXXX", owner-only, never
//    an existing path, so nothing planted there is opened or written through)
//    and deleted when the run ends, whether the unpacking succeeded or not.
//  - A download that brings fewer than lowSpeedLimit bytes a second over any
//    lowSpeedTime seconds counts as lost, and one that has not ended within its
//    deadline too (Limits; 0 turns either off): both end as kNetwork. The
//    deadline is the package's declared length (its Content-Length) at
//    floorSpeed plus deadlineGrace seconds; without a declared length, the
//    largest package's (maxPackageSize at floorSpeed).
//  - Every delegate call runs on the main thread, posted to the frame step
//    (MainThread.h), as the HTTP client delivers: progress (whole percent,
//    rising, 100 once the package is in), then either one error or success.
//    Error codes: kCreateFile (the package file cannot be created), kNetwork
//    (no connection, a transfer error, an HTTP status other than 200),
//    kNoNewVersion (not raised by update()), kUncompress (the package is no
//    usable zip, or is refused by the checks below).
//  - Success: the downloaded version (when not empty) is written to the setting
//    kVersionKey, setSearchPath() runs, then the delegate's onSuccess.
//  - Unpacking checks every entry before writing anything: a name that is
//    empty, absolute, has a ".." component, a NUL (as the package's own
//    directory carries it) or a backslash, an entry that
//    is a symbolic link or any other non-regular file, more than maxEntries()
//    entries or more than maxUnpackedSize() bytes in total refuse the whole
//    package (kUncompress) and nothing is written. Folders are made 0700, files
//    0600; an existing link on the way is never followed.
//  - A package is applied whole or not at all: it is unpacked into a folder
//    beside the storage folder (named ".<storage folder>.unpack-XXXXXX",
//    removed when the unpacking ends), and only once every entry was written
//    and checked do its files move into the storage folder by rename, a file
//    replacing a file, folders merged. An entry that turns out longer or shorter
//    than it declared or fails its checksum, a write that fails, a cancel, or a clash
//    in the storage folder (a folder or a link where the package puts a file,
//    a file or a link where it puts a folder) fails the package (kUncompress)
//    and leaves the storage folder as it was: what had moved in is taken out
//    again and the files it replaced come back unchanged.
//  - The delegate is held weakly (kite::WeakInterface): calls after it died are
//    dropped, and it is retained for the length of each call, so it may end
//    itself (and this manager) inside onSuccess or onError.
//  - Destroying the manager stops its run: the transfer is aborted, the
//    unpacking stops between blocks, the destructor waits for the worker to end
//    (briefly) so that nothing is written after it; late notifications are
//    dropped.
//  - A process killed during a run leaves its package file and unpacking
//    folder behind; removeLeftovers() clears them at the next start.
//  - insertSearchPath / removeSearchPath are class-wide operations on the file
//    utilities' search paths (front insert unless present; first equal removed).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "kite/base/Object.h"
#include "kite/base/WeakInterface.h"

namespace kite {

class UpdateManagerDelegate {
public:
    virtual ~UpdateManagerDelegate() = default;
    virtual void onError(int errorCode) = 0;
    virtual void onProgress(int percent) = 0;
    virtual void onSuccess() = 0;
};

class UpdateManager {
public:
    enum ErrorCode { kCreateFile = 0, kNetwork = 1, kNoNewVersion = 2, kUncompress = 3 };
    static constexpr int kDone = -1;  // a run's end without error
    static constexpr const char* kVersionKey = "current-version-code";

    struct Limits {
        size_t maxEntries = 20000;
        uint64_t maxUnpackedSize = 512ull * 1024 * 1024;
        uint64_t maxPackageSize = 256ull * 1024 * 1024;
        // Bytes a second, over seconds: a slower download is lost (a phone on a
        // poor link still brings more).
        uint32_t lowSpeedLimit = 512;
        uint32_t lowSpeedTime = 30;
        // Bytes a second: the whole download ends within its declared length
        // at this speed plus deadlineGrace seconds (1 MB: 92 s), or, when no
        // length is declared, within maxPackageSize / floorSpeed seconds
        // (about 2 h 16 min with the defaults).
        uint64_t floorSpeed = 32 * 1024;
        uint32_t deadlineGrace = 60;
    };
    // The whole download's deadline in milliseconds for a package that declares
    // `declaredLength` bytes (0: none declared); 0 when floorSpeed is 0 (none).
    static long deadlineMs(const Limits& limits, uint64_t declaredLength = 0);

    UpdateManager(const std::string& packageUrl = std::string(), const std::string& versionFileUrl = std::string(),
                  const std::string& storagePath = std::string());
    virtual ~UpdateManager();
    UpdateManager(const UpdateManager&) = delete;
    UpdateManager& operator=(const UpdateManager&) = delete;

    // Least form: true when a downloaded version is set and differs from the
    // stored one (nothing is fetched).
    virtual bool checkUpdate();
    virtual bool update();
    // The storage path goes to the front of the search paths.
    virtual void setSearchPath();

    void setPackageUrl(const std::string& url) { packageUrl_ = url; }
    const std::string& packageUrl() const { return packageUrl_; }
    void setVersionFileUrl(const std::string& url) { versionFileUrl_ = url; }
    const std::string& versionFileUrl() const { return versionFileUrl_; }
    // Kept with a trailing '/'.
    void setStoragePath(const std::string& path);
    const std::string& storagePath() const { return storagePath_; }
    // The version written to kVersionKey after a good run.
    void setDownloadedVersion(const std::string& version) { downloadedVersion_ = version; }
    const std::string& downloadedVersion() const { return downloadedVersion_; }
    // Seconds; 0 leaves libcurl's default.
    void setConnectTimeout(int seconds) { connectTimeout_ = seconds > 0 ? seconds : 0; }
    int connectTimeout() const { return connectTimeout_; }
    // A file of trusted certificates for https in place of the system's (empty: the system's).
    void setCaFile(const std::string& path) { caFile_ = path; }
    const std::string& caFile() const { return caFile_; }
    void setLimits(const Limits& limits) { limits_ = limits; }
    const Limits& limits() const { return limits_; }
    void setDelegate(UpdateManagerDelegate* delegate);
    UpdateManagerDelegate* delegate() const;
    bool isRunning() const;

    static void insertSearchPath(const std::string& path);
    static void removeSearchPath(const std::string& path);

    // Removes what runs that never ended (the process was killed) left beside
    // a storage folder: its unpacking folders and package files. Call it
    // while no run for that folder is under way; the number removed.
    static int removeLeftovers(const std::string& storagePath);

    // The unpacking step alone (for the worker, the fuzz target and the
    // benchmark): -1 on success, else an error code. `cancel` (may be null) is
    // polled between blocks.
    static int unpack(const std::string& zipPath, const std::string& storagePath, const Limits& limits,
                      const std::atomic<bool>* cancel = nullptr);
    static int unpackBuffer(const void* data, size_t size, const std::string& storagePath, const Limits& limits);

    // Internal: the state shared with the worker, and the main-thread end of a run.
    struct Shared;
    void finishForWorker(int errorCode);
    void progressForWorker(int percent);

protected:
    // Ends a run on a later frame without a worker, as a worker's end would
    // (kDone: success, else an error code); false while a run is under way.
    bool finishLater(int errorCode);

private:
    std::string packageUrl_;
    std::string versionFileUrl_;
    std::string storagePath_;
    std::string downloadedVersion_;
    std::string caFile_;
    int connectTimeout_ = 0;
    Limits limits_;
    WeakInterface<UpdateManagerDelegate> delegate_;
    bool running_ = false;
    std::shared_ptr<Shared> shared_;
};

}  // namespace kite
