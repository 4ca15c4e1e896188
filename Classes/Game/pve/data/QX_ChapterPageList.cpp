/*
 * Turns the page nodes of one difficulty into page objects and searches them in file order.
 * Chapter lookups are passed on to each page in turn, so the earliest page holding an id answers.
 */
#include "QX_ChapterPageList.h"

#include "QX_XmlNode.h"
#include "kite/base/ObjectArray.h"

bool QX_ChapterPageList::init(QX_XmlNode* node) {
    if (node == nullptr) return false;
    pages_.clear();
    kite::RefPtr<kite::ObjectArray> found(kite::ObjectArray::create());
    if (node->queryNodesByName("Page", found.get())) {
        for (kite::Object* o : found->items()) {
            auto page = kite::RefPtr<QX_ChapterPage>::adopt(new QX_ChapterPage());
            if (page->init(dynamic_cast<QX_XmlNode*>(o))) pages_.push_back(page);
        }
    }
    return true;
}

bool QX_ChapterPageList::queryPageById(int pageId, QX_ChapterPage** out) const {
    for (const auto& page : pages_) {
        if (page->getPageId() != pageId) continue;
        // Set on a hit only: after false the caller's pointer is as it was before the call.
        if (out) *out = page.get();
        return true;
    }
    return false;
}

bool QX_ChapterPageList::queryPageByChapterId(int chapterId, QX_ChapterPage** out) const {
    for (const auto& page : pages_) {
        if (!page->hasChapter(chapterId)) continue;
        if (out) *out = page.get();
        return true;
    }
    return false;
}

bool QX_ChapterPageList::queryChapterByID(int chapterId, QX_ChapterData** out) const {
    // Each page that misses sets out to null, so after a failed search over at least one page it
    // is null; with no pages it is untouched.
    for (const auto& page : pages_)
        if (page->queryChapterById(chapterId, out)) return true;
    return false;
}
