#include "QX_XmlManager.h"

#include "kite/base/Singletons.h"

QX_XmlFile* QX_XmlManager::loadXml(const char* path, bool keep) {
    if (path == nullptr) return nullptr;
    if (QX_XmlFile* stored = queryXmlFile(path)) return stored;
    QX_XmlFile* file = QX_XmlFile::create(path);
    if (file && keep) addXmlFile(path, file);
    return file;
}

QX_XmlFile* QX_XmlManager::queryXmlFile(const char* path) const {
    if (path == nullptr) return nullptr;
    auto it = files_.find(path);
    return it == files_.end() ? nullptr : it->second.get();
}

void QX_XmlManager::addXmlFile(const char* path, QX_XmlFile* file) {
    if (path == nullptr || file == nullptr) return;
    files_[path] = file;
}

void QX_XmlManager::removeXml(const char* path) {
    if (path != nullptr) files_.erase(path);
}
