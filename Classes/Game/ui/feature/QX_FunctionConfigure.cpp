/*
 * Reads the feature table section by section, sprite sheets first, then page items, then
 * restricts, and fills ordered arrays and per-type indexes side by side. A section is replaced
 * only when its query succeeds, so running init again keeps the old rows of a section that is not
 * found. Level questions are answered from the indexes, and unloading goes by the list of sheets
 * recorded while loading.
 */
#include "QX_FunctionConfigure.h"

#include "NSGameHelper.h"
#include "QX_ActivatyRestrict.h"
#include "QX_BaseHooks.h"
#include "QX_FunctionItem.h"
#include "QX_Log.h"
#include "QX_XmlFile.h"
#include "QX_XmlNode.h"
#include "kite/render/SpriteFrameCache.h"

namespace {

// The element nodes of a query result, in order, up to the first entry that is not an element.
template <class F>
void eachElement(kite::ObjectArray* nodes, F f) {
    for (unsigned int i = 0; i < nodes->count(); ++i) {
        QX_XmlNode* node = dynamic_cast<QX_XmlNode*>(nodes->objectAtIndex(i));
        if (node == nullptr || !node->isElement()) break;
        f(node);
    }
}
}  // namespace

QX_FunctionConfigure::QX_FunctionConfigure()
    : items_(kite::ObjectArray::create()), restricts_(kite::ObjectArray::create()) {
    // The sprite-frame cache first, so that its reset hook runs after this table's.
    kite::SpriteFrameCache::getInstance();
    if (!init()) QX_LOG("[Error]:FunctionConfigure init failed");
}

QX_FunctionConfigure::~QX_FunctionConfigure() {
    itemsByType_.clear();
    restrictsByType_.clear();
    items_->removeAllObjects();
    restricts_->removeAllObjects();
    removeResourceFromCache();
}

bool QX_FunctionConfigure::init() {
    QX_XmlFile* file = QX_XmlFile::create(kFile);
    if (file == nullptr) return false;
    // Holds the file for the whole read, since every section below is queried from it.
    kite::RefPtr<QX_XmlFile> hold(file);

    kite::RefPtr<kite::ObjectArray> roots = kite::ObjectArray::create();
    if (file->queryNodesByName("functions", roots.get())) {
        QX_XmlNode* root = dynamic_cast<QX_XmlNode*>(roots->objectAtIndex(0));
        // A root without the attribute leaves the current names and loaded sheets as they are.
        if (root != nullptr && QX_XmlDocument::findAttribute(root->source(), "resource") != nullptr) {
            // Unloads before the names change: the loader only adds sheets, so those absent from
            // the new list would otherwise stay in the cache.
            removeResourceFromCache();
            resource_ = root->queryAttributeByName("resource")->cString();
            loadResource2SpriteCache();
        }
    }

    kite::RefPtr<kite::ObjectArray> pages = kite::ObjectArray::create();
    if (file->queryNodesByName("functions|page", pages.get())) {
        // The array and its index are cleared together, so a lookup cannot return a row that the
        // array no longer lists.
        items_->removeAllObjects();
        itemsByType_.clear();
        eachElement(pages.get(), [this](QX_XmlNode* page) { addPage(page); });
    }

    kite::RefPtr<kite::ObjectArray> restricts = kite::ObjectArray::create();
    if (file->queryNodesByName("functions|restricts|restrict", restricts.get())) {
        restricts_->removeAllObjects();
        restrictsByType_.clear();
        eachElement(restricts.get(), [this](QX_XmlNode* node) {
            if (QX_ActivatyRestrict* restrict = QX_ActivatyRestrict::create(node)) addRestrict(restrict);
        });
    }
    // True once the file could be opened, even when some or all of its sections were not found.
    return true;
}

bool QX_FunctionConfigure::addPage(QX_XmlNode* page) {
    if (page == nullptr) return false;
    kite::RefPtr<kite::ObjectArray> functions = kite::ObjectArray::create();
    if (page->queryNodesByName("function", functions.get())) {
        eachElement(functions.get(), [this](QX_XmlNode* node) {
            if (QX_FunctionItem* item = QX_FunctionItem::create(node)) addItem(item);
        });
    }
    return true;
}

void QX_FunctionConfigure::addItem(QX_FunctionItem* item) {
    items_->addObject(item);
    itemsByType_.emplace(item->getFunctionType(), item);  // a later row of the same type stays unindexed
}

// emplace does not overwrite, so with two restricts of type 7 restrictCount() is 2 and the lookup
// still returns the first.
void QX_FunctionConfigure::addRestrict(QX_ActivatyRestrict* restrict) {
    restricts_->addObject(restrict);
    restrictsByType_.emplace(restrict->getType(), restrict);
}

// The returned pointer is borrowed from the index. A caller that keeps it across another init or
// the end of the table needs its own reference.
QX_FunctionItem* QX_FunctionConfigure::queryFunctionItemByType(unsigned short type) const {
    auto found = itemsByType_.find(type);
    return found == itemsByType_.end() ? nullptr : found->second.get();
}

QX_ActivatyRestrict* QX_FunctionConfigure::queryActivatRestrictItemByType(unsigned short type) const {
    auto found = restrictsByType_.find(type);
    return found == restrictsByType_.end() ? nullptr : found->second.get();
}

bool QX_FunctionConfigure::getIsRoleOutOfRestrict(unsigned short type) const {
    // True means that the player meets the requirement. With a restrict at level 20 and an item
    // that needs level 10, a player at level 15 gets false, because the item is not consulted.
    if (QX_ActivatyRestrict* restrict = queryActivatRestrictItemByType(type)) return restrict->isActivated();
    if (QX_FunctionItem* item = queryFunctionItemByType(type))
        return QX_BaseHooks::roleLevel() >= item->getNeedLevel();
    return false;
}

unsigned short QX_FunctionConfigure::getFunctionLimitLevel(int type) const {
    // The range test comes before the cast, since 65537 would otherwise wrap to 1 and give another
    // feature's level.
    if (type < 0 || type > 0xFFFF) return 0;
    QX_FunctionItem* item = queryFunctionItemByType(static_cast<unsigned short>(type));
    return item ? item->getNeedLevel() : 0;
}

bool QX_FunctionConfigure::isSafeResourceName(const std::string& name, const char* what) {
    // The test for an embedded zero byte matters because a reader of C strings would see a shorter
    // name than the one checked here.
    bool safe = !name.empty() && name[0] != '/' && name.find('\0') == std::string::npos;
    // Compares each component between slashes as a whole: "ui/../a.plist" is refused at its second
    // component, while "a..b/c.plist" passes. After a trailing slash from equals the size, and the
    // last component compared is empty.
    for (size_t from = 0; safe && from <= name.size();) {
        size_t at = name.find('/', from);
        if (at == std::string::npos) at = name.size();
        if (name.compare(from, at - from, "..") == 0) safe = false;
        from = at + 1;
    }
    if (!safe) QX_LOG("%s: refused the name \"%s\" (absolute or leaving the search paths)", what, name.c_str());
    return safe;
}

void QX_FunctionConfigure::loadResource2SpriteCache() {
    kite::SpriteFrameCache* cache = kite::SpriteFrameCache::getInstance();
    for (const std::string& sheet : NSGameHelper::splitEx(resource_, ",")) {
        if (sheet.empty()) continue;
        if (!isSafeResourceName(sheet, "FunctionConfigure resource")) continue;
        bool known = false;
        for (const std::string& loaded : loadedSheets_) known = known || loaded == sheet;
        // Skipping recorded sheets makes repeated calls cheap, which the entrances rely on when
        // they call this on each redraw.
        if (known) continue;
        if (!cache->addSpriteFramesWithFile(sheet)) QX_LOG("FunctionConfigure: sprite sheet %s not loaded", sheet.c_str());
        // Recorded even when loading failed, so a missing sheet is tried and logged once rather
        // than on each call, until removal clears the list.
        loadedSheets_.push_back(sheet);
    }
}

void QX_FunctionConfigure::removeResourceFromCache() {
    if (loadedSheets_.empty()) return;
    kite::SpriteFrameCache* cache = kite::SpriteFrameCache::getInstance();
    for (const std::string& sheet : loadedSheets_) cache->removeSpriteFramesFromFile(sheet);
    loadedSheets_.clear();
}
