// The feature table of config/functions.xml, kept until the next fetch of the
// player's data.
//
// The root `functions` names in `resource` the sprite sheets of the entrance
// pictures (comma-separated): they are loaded when the table is read and
// unloaded when it is destroyed. Sheet names come from a patchable table, so
// only names that stay under the search paths are used: an absolute name or
// one with a ".." component is refused with a log line. The `page` elements
// hold the `function` elements in table order; `restricts` holds the
// `restrict` elements. Lookups by type go through an index of the first item
// (and the first restrict) of each type in file order: the first wins.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"
#include "kite/base/Singleton.h"

class QX_ActivatyRestrict;
class QX_FunctionItem;
class QX_XmlNode;

// Made and read on first use (getInstance()); when reading fails it logs
// "[Error]:FunctionConfigure init failed" and stays empty.
class QX_FunctionConfigure : public kite::Singleton<QX_FunctionConfigure> {
public:
    static constexpr const char* kFile = "config/functions.xml";

    virtual ~QX_FunctionConfigure();
    virtual bool init();
    // Appends one item per `function` child of the page; false for a null page.
    virtual bool addPage(QX_XmlNode* page);

    QX_FunctionItem* queryFunctionItemByType(unsigned short type) const;
    QX_ActivatyRestrict* queryActivatRestrictItemByType(unsigned short type) const;
    // A restrict of the type decides; else the item's need level; else false.
    bool getIsRoleOutOfRestrict(unsigned short type) const;
    // The need level of the type's item; 0 without one.
    unsigned short getFunctionLimitLevel(int type) const;
    void loadResource2SpriteCache();
    void removeResourceFromCache();

    const std::string& getResource() const { return resource_; }
    // The sheets loaded now (those of `resource` that were accepted).
    const std::vector<std::string>& loadedSheets() const { return loadedSheets_; }
    unsigned int itemCount() const { return items_->count(); }
    unsigned int restrictCount() const { return restricts_->count(); }

    // Whether a resource or layout name from a table may be used: not empty, not
    // absolute, no ".." component. A refused name is logged with `what`.
    static bool isSafeResourceName(const std::string& name, const char* what);

private:
    friend class kite::Singleton<QX_FunctionConfigure>;
    QX_FunctionConfigure();

    std::string resource_;
    std::vector<std::string> loadedSheets_;
    void addItem(QX_FunctionItem* item);
    void addRestrict(QX_ActivatyRestrict* restrict);

    kite::RefPtr<kite::ObjectArray> items_;
    kite::RefPtr<kite::ObjectArray> restricts_;
    // The first item and the first restrict of each type.
    std::unordered_map<unsigned short, kite::RefPtr<QX_FunctionItem>> itemsByType_;
    std::unordered_map<unsigned short, kite::RefPtr<QX_ActivatyRestrict>> restrictsByType_;
};
