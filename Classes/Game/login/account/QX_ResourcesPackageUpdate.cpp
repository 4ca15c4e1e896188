#include "QX_ResourcesPackageUpdate.h"

#include <cstdlib>
#include <vector>

#include "QX_Log.h"
#include "QX_XmlDocument.h"
#include "QX_XmlFile.h"
#include "QX_XmlNode.h"
#include "kite/base/ObjectArray.h"
#include "kite/services/FileSystem.h"
#include "kite/services/SettingsStore.h"

namespace {

// A version text as a number (digits only count; anything else reads as 0).
long long versionNumber(const std::string& text) {
    char* end = nullptr;
    long long value = std::strtoll(text.c_str(), &end, 10);
    return end == text.c_str() ? 0 : value;
}

std::string patchFolder() {
    std::string path;
    QX_ResourcesPackageUpdate::getStoragePath(path);
    return path;
}

}  // namespace

QX_ResourcesPackageUpdate::QX_ResourcesPackageUpdate() : kite::UpdateManager("", "", "") {
    setStoragePath(patchFolder());
}

QX_ResourcesPackageUpdate::~QX_ResourcesPackageUpdate() = default;

bool QX_ResourcesPackageUpdate::getStoragePath(std::string& out) {
    out = kite::FileSystem::getInstance()->writablePath() + kPatchFolder;
    return true;
}

bool QX_ResourcesPackageUpdate::getVersionFromFile(std::string& out, const std::string& path) {
    out.clear();
    if (path.empty() || !kite::FileSystem::isRegularFile(path)) return false;
    QX_LOG("Target File exist:%s", path.c_str());
    QX_XmlFile* file = QX_XmlFile::create(path.c_str());
    if (file == nullptr) return false;
    kite::RefPtr<QX_XmlFile> hold(file);
    kite::RefPtr<kite::ObjectArray> nodes = kite::ObjectArray::create();
    if (!file->queryNodesByName("res", nodes.get())) return false;
    QX_XmlNode* res = dynamic_cast<QX_XmlNode*>(nodes->objectAtIndex(0));
    if (res == nullptr) return false;
    const xmlAttr* attribute = QX_XmlDocument::findAttribute(res->source(), "svnversion");
    if (attribute == nullptr) return false;
    kite::StringObject* value = res->queryAttributeByName("svnversion");
    if (value != nullptr) out = value->cString();
    return true;
}

bool QX_ResourcesPackageUpdate::getAppResVersion(std::string& out) {
    out.clear();
    // The package's file: the search paths without the patch folder's, then the root.
    kite::FileSystem* fs = kite::FileSystem::getInstance();
    const std::string folder = patchFolder();
    for (const std::string& sp : fs->searchPaths()) {
        if (sp.compare(0, folder.size(), folder) == 0) continue;
        std::string candidate = (!sp.empty() && sp[0] == '/' ? sp : fs->resourceRoot() + sp) + kVersionFile;
        if (kite::FileSystem::isRegularFile(candidate)) return getVersionFromFile(out, candidate);
    }
    const std::string candidate = fs->resourceRoot() + kVersionFile;
    if (kite::FileSystem::isRegularFile(candidate)) return getVersionFromFile(out, candidate);
    return false;
}

bool QX_ResourcesPackageUpdate::getExternalVersion(std::string& out) {
    return getVersionFromFile(out, patchFolder() + kVersionFile);
}

bool QX_ResourcesPackageUpdate::getLocalVersion(std::string& out) {
    std::string external;
    std::string app;
    getExternalVersion(external);
    getAppResVersion(app);
    if (external.empty()) out = app;
    else out = versionNumber(external) > versionNumber(app) ? external : app;
    return true;
}

bool QX_ResourcesPackageUpdate::sameVersion() {
    std::string external;
    std::string app;
    getExternalVersion(external);
    if (external.empty()) return true;
    getAppResVersion(app);
    return versionNumber(app) >= versionNumber(external);
}

void QX_ResourcesPackageUpdate::reset() {
    const std::string folder = patchFolder();
    if (!kite::FileSystem::isDirectoryExist(folder)) {
        QX_LOG("已删除补丁目录");
        return;
    }
    removeSearchPath(folder);
    removeSearchPath(folder + kTextureFolder);
    if (!kite::FileSystem::removeDirectory(folder)) QX_LOG("QX_ResourcesPackageUpdate: the patch folder cannot be removed");
}

void QX_ResourcesPackageUpdate::removeLeftovers() { kite::UpdateManager::removeLeftovers(patchFolder()); }

bool QX_ResourcesPackageUpdate::init() {
    const std::string folder = patchFolder();
    setStoragePath(folder);
    if (kite::FileSystem::isDirectoryExist(folder)) {
        std::string local;
        getLocalVersion(local);
        kite::SettingsStore::getInstance()->setStringForKey(kVersionKey, local);
    } else if (!kite::FileSystem::createDirectory(folder)) {  // owner-only
        QX_LOG("QX_ResourcesPackageUpdate: the patch folder cannot be created");
    }
    return true;
}

bool QX_ResourcesPackageUpdate::update() {
    if (isRunning()) return false;
    if (packageUrl().empty() || packageUrl().find(".zip") == std::string::npos) {
        QX_LOG("no version file url, or no package url, or the package is not a zip file");
        finishLater(kUncompress);
        return false;
    }
    std::string local;
    getLocalVersion(local);
    if (local == targetVersion_) {
        setSearchPath();
        finishLater(kDone);  // the patch counts as done
        return false;
    }
    return kite::UpdateManager::update();
}

void QX_ResourcesPackageUpdate::setSearchPath() {
    kite::UpdateManager::setSearchPath();
    const std::string texture = storagePath() + kTextureFolder;
    if (kite::FileSystem::isDirectoryExist(texture)) {
        removeSearchPath(texture);
        insertSearchPath(texture);
    }
}

void QX_ResourcesPackageUpdate::storeVersionFile() {
    kite::SettingsStore* settings = kite::SettingsStore::getInstance();
    settings->setStringForKey(kVersionKey, targetVersion_);
    settings->flush();
}
