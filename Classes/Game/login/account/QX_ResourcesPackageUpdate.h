// The resource-update manager of the game: compares resource versions,
// downloads and unpacks one patch into the patch folder (the writable directory
// + "external_path/") and manages the patch folder's search paths.
//
// Resource versions are the attribute `svnversion` of the first element `res`
// of "version/res.xml", in the package and in the patch folder; the setting
// "current-version-code" holds the one in use.
//
// The download entry (update) ends every call it accepts on a later frame
// through the delegate: a patch whose version is already the local one counts
// as done (its search paths are applied, then success); an address that is no
// zip is error 3 (uncompress). It gives false in both cases, as while a
// download runs.
#pragma once

#include <string>

#include "kite/services/UpdateManager.h"

class QX_ResourcesPackageUpdate : public kite::UpdateManager {
public:
    static constexpr const char* kPatchFolder = "external_path/";
    static constexpr const char* kVersionFile = "version/res.xml";
    static constexpr const char* kTextureFolder = "texture/";

    QX_ResourcesPackageUpdate();
    ~QX_ResourcesPackageUpdate() override;

    bool checkUpdate() override { return kite::UpdateManager::checkUpdate(); }
    // The download entry.
    bool update() override;
    // The storage path first, then its "texture/" folder (when it exists) before it.
    void setSearchPath() override;

    // The resource version in use: the patch folder's when it is a larger
    // number than the package's, else the package's (which wins ties); true.
    static bool getLocalVersion(std::string& out);
    // The package's version (its "version/res.xml" found through the search
    // paths other than the patch folder's) and the patch folder's.
    static bool getAppResVersion(std::string& out);
    static bool getExternalVersion(std::string& out);
    // The svnversion of a version file; false when the file or `res` is missing.
    static bool getVersionFromFile(std::string& out, const std::string& path);
    static bool getStoragePath(std::string& out);
    // True when the patch folder has no version or the package's is at least as new.
    static bool sameVersion();
    // Removes the patch folder with everything in it, and its search paths.
    static void reset();
    // Removes the unpacking folder and package file that a download killed
    // with the process left beside the patch folder (run once at start).
    static void removeLeftovers();

    // The patch folder made (0700), or the local version stored when it exists; true.
    bool init();
    // Starts the download entry.
    bool goUpdate() { return update(); }
    void storeVersionFile();
    void setLocalVersion(const std::string&) {}
    void setTargetVersion(const std::string& version) {
        targetVersion_ = version;
        setDownloadedVersion(version);
    }
    const std::string& getTargetVersion() const { return targetVersion_; }

private:
    std::string targetVersion_;
};
