// A cache of parsed tables by path. Each stored file is held by one reference.
#pragma once

#include <map>
#include <string>

#include "QX_XmlFile.h"
#include "kite/base/Singleton.h"

class QX_XmlManager : public kite::Singleton<QX_XmlManager> {
public:
    // The stored file; else a newly read one, stored when keep is true; null when it cannot be read.
    QX_XmlFile* loadXml(const char* path, bool keep);
    // The stored file or null.
    QX_XmlFile* queryXmlFile(const char* path) const;
    // Stores the file under the path (replacing what was stored there); a null file is refused.
    void addXmlFile(const char* path, QX_XmlFile* file);
    void removeXml(const char* path);

private:
    friend class kite::Singleton<QX_XmlManager>;
    QX_XmlManager() = default;
    ~QX_XmlManager() = default;

    std::map<std::string, kite::RefPtr<QX_XmlFile>> files_;
};
