// Every description table listed in config/description/config.xml, loaded on
// first use.
//
// The index's root element lists the tables: each child element whose first
// attribute is named "path" names one table file relative to
// config/description/ (other elements are ignored). Tables are stored under the
// name as written in the index; the first listing of a name wins and a name
// listed twice is loaded once. A name that is absolute or climbs out of the
// folder ("..") is refused with a log line. A missing index or table loads
// nothing, so lookups then find nothing.
//
// The table lives from the first getInstance() to the end of the process
// (destroyInstance() drops it, and the next getInstance() loads afresh).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "QX_DescriptionCommon.h"
#include "kite/base/Singleton.h"

class QX_DescriptionCommonTable : public kite::Singleton<QX_DescriptionCommonTable> {
public:
    static const char* const kIndexPath;   // "config/description/config.xml"
    static const char* const kFolder;      // "config/description/"

    ~QX_DescriptionCommonTable() = default;

    void loadConfig(const std::string& indexPath);
    void loadDesCommon(const std::string& name);
    // The entry, or null when the file was not listed or has no such id.
    DescriptionCommonUnit* getDesCommon(const std::string& name, unsigned short id);
    bool hasTable(const std::string& name) const { return tables_.count(name) != 0; }

private:
    friend class kite::Singleton<QX_DescriptionCommonTable>;
    QX_DescriptionCommonTable();

    std::map<std::string, QX_DescriptionCommon> tables_;
};
