/*
 * Answers chapter lookups from page lists parsed by the constructor, and from stage lists and an
 * interface cache filled on demand. The page queries narrow step by step, from type to list, list
 * to page and page to chapter, and stop at the first miss. Page and stage lists are held here by
 * reference, so the raw pointers returned for them are borrowed.
 */
#include "QX_AbsolvedConfigure.h"

#include <cstring>

#include "QX_Log.h"
#include "QX_XmlFile.h"
#include "QX_XmlNode.h"
#include "kite/base/ObjectArray.h"

QX_Hook<QX_ChapterInterfaceCache*()> QX_AbsolvedConfigure::newInterfaceCache{"QX_AbsolvedConfigure::newInterfaceCache"};

QX_AbsolvedConfigure::QX_AbsolvedConfigure() {
    if (!init()) QX_LOG("[error]:init absolved configure failed");
}

QX_AbsolvedConfigure::~QX_AbsolvedConfigure() = default;

bool QX_AbsolvedConfigure::init() {
    // Types count from 1 and the arrays from 0, so type 3 reads kGroupFiles[2] into pages_[2]. A
    // file that fails does not stop the ones after it.
    for (int type = 1; type <= kTypes; ++type) readPageList(kGroupFiles[type - 1], type);
    return true;
}

bool QX_AbsolvedConfigure::readPageList(const char* path, int type) {
    if (path == nullptr || type < 1 || type > kTypes) return false;
    QX_XmlFile* file = QX_XmlFile::create(path);
    if (file == nullptr) return false;
    // "ChapterPages" under the root element (or the root itself).
    QX_XmlNode* pages = nullptr;
    kite::ObjectArray* top = file->getChilden();
    for (unsigned int i = 0; top && i < top->count() && pages == nullptr; ++i) {
        auto* root = dynamic_cast<QX_XmlNode*>(top->objectAtIndex(i));
        // A top-level node that is not an element does not count as the root, so the search moves
        // on to the next.
        if (root == nullptr || !root->isElement()) continue;
        if (std::strcmp(root->getName()->cString(), "ChapterPages") == 0) {
            pages = root;
            break;
        }
        kite::RefPtr<kite::ObjectArray> found(kite::ObjectArray::create());
        if (root->queryNodesByName("ChapterPages", found.get()))
            pages = dynamic_cast<QX_XmlNode*>(found->objectAtIndex(0));
        break;  // the root is the first element
    }
    if (pages == nullptr) return false;
    auto list = kite::RefPtr<QX_ChapterPageList>::adopt(new QX_ChapterPageList());
    // The slot is assigned after init succeeds, so a failed reread leaves the list already in the
    // slot.
    if (!list->init(pages)) return false;
    pages_[static_cast<size_t>(type - 1)] = list;
    return true;
}

QX_ChapterPageList* QX_AbsolvedConfigure::getPageList(int type) const {
    if (type < 1 || type > kTypes) return nullptr;
    return pages_[static_cast<size_t>(type - 1)].get();
}

bool QX_AbsolvedConfigure::queryChapterPage(int type, int pageId, QX_ChapterPage** out) const {
    return queryChapterPageById(getPageList(type), pageId, out);
}

bool QX_AbsolvedConfigure::queryChapterPageById(const QX_ChapterPageList* list, int pageId, QX_ChapterPage** out) {
    return list != nullptr && list->queryPageById(pageId, out);
}

bool QX_AbsolvedConfigure::queryChapterData(int type, int pageId, int chapterId, QX_ChapterData** out) const {
    QX_ChapterPage* page = nullptr;
    // The first query fills page; the && keeps a miss from reaching the null pointer.
    return queryChapterPage(type, pageId, &page) && page->queryChapterById(chapterId, out);
}

bool QX_AbsolvedConfigure::queryChapterDataByID(int chapterId, QX_ChapterData** out) const {
    for (int type = 1; type <= kTypes; ++type) {
        QX_ChapterPageList* list = getPageList(type);
        // A chapter id present in types 1 and 3 gives the data of type 1.
        if (list && list->queryChapterByID(chapterId, out)) return true;
    }
    return false;
}

QX_ChapterData* QX_AbsolvedConfigure::getChapterDataById(int chapterId, int type) const {
    QX_ChapterPageList* list = getPageList(type);
    QX_ChapterData* chapter = nullptr;
    return list && list->queryChapterByID(chapterId, &chapter) ? chapter : nullptr;
}

bool QX_AbsolvedConfigure::queryPageByTypeAndChapterId(int type, int chapterId, QX_ChapterPage** out) const {
    QX_ChapterPageList* list = getPageList(type);
    return list != nullptr && list->queryPageByChapterId(chapterId, out);
}

bool QX_AbsolvedConfigure::chapterExist(int type, int chapterId) const {
    // Just the result matters here, so out is null; queryPageByChapterId has to accept that.
    return queryPageByTypeAndChapterId(type, chapterId, nullptr);
}

bool QX_AbsolvedConfigure::chapterInPage(int type, int pageId, int chapterId) const {
    QX_ChapterPage* page = nullptr;
    return queryChapterPage(type, pageId, &page) && page->hasChapter(chapterId);
}

QX_ChapterDungeonData* QX_AbsolvedConfigure::getChapterDungeonsID(unsigned short chapterId) {
    // A linear search over the lists loaded so far; a miss goes on to read the stage file.
    for (const auto& list : stageLists_)
        if (list->getChapterId() == chapterId) return list.get();
    return createChapterDungeonsByID(chapterId);
}

// Does not look for a list already kept: calling it directly for a loaded chapter adds a second
// one, while getChapterDungeonsID goes on returning the first. Callers who want the shared list go
// through that method.
QX_ChapterDungeonData* QX_AbsolvedConfigure::createChapterDungeonsByID(unsigned short chapterId) {
    auto list = kite::RefPtr<QX_ChapterDungeonData>::adopt(new QX_ChapterDungeonData(chapterId));
    // A list that fails to load is dropped here, before it reaches stageLists_, so the next
    // request tries the file again.
    if (!list->loadChapter()) return nullptr;
    stageLists_.push_back(list);
    return list.get();
}

QX_DungeonData* QX_AbsolvedConfigure::getChapterDungeonDataById(unsigned short chapterId, unsigned short dungeonId) {
    QX_ChapterDungeonData* list = getChapterDungeonsID(chapterId);
    return list ? list->getDungeonDataByID(dungeonId) : nullptr;
}

QX_ChapterInterfaceCache* QX_AbsolvedConfigure::interfaces() {
    // While the hook yields null nothing is stored, so each call asks again and a hook installed
    // later still takes effect.
    if (!interfaces_) interfaces_ = newInterfaceCache();
    return interfaces_.get();
}

bool QX_AbsolvedConfigure::queryChapterInterface(int type, int pageId, int chapterId, QX_ChapterInterface** out) {
    QX_ChapterInterfaceCache* cache = interfaces();
    // The cache gets this configuration along with the ids, so it can look up pages and chapters
    // without holding a pointer to it.
    return cache != nullptr && cache->query(*this, type, pageId, chapterId, out);
}

QX_ChapterInterface* QX_AbsolvedConfigure::createChapterInterface(int type, int pageId, int chapterId) {
    QX_ChapterInterfaceCache* cache = interfaces();
    return cache ? cache->createInterface(*this, type, pageId, chapterId) : nullptr;
}

bool QX_AbsolvedConfigure::goChapter(int type, int pageId, int chapterId) {
    QX_ChapterInterfaceCache* cache = interfaces();
    return cache != nullptr && cache->enter(*this, type, pageId, chapterId);
}
