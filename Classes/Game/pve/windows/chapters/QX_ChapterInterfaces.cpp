/*
 * Makes chapter interfaces on demand and keeps them, so later queries for the same type, page and
 * chapter get the same object back. A query walks the kept list first and calls createInterface
 * only when nothing matches; enter takes the same path and then opens what it found.
 */
#include "QX_ChapterInterfaces.h"

#include "QX_AbsolvedConfigure.h"

void QX_ChapterInterfaces::installConfigurationHooks() {
    QX_AbsolvedConfigure::newInterfaceCache.install([]() -> QX_ChapterInterfaceCache* { return create(); });
}

bool QX_ChapterInterfaces::query(QX_AbsolvedConfigure& config, int type, int pageId, int chapterId,
                                 QX_ChapterInterface** out) {
    for (const auto& cached : interfaces_) {
        if (cached->getType() != type || cached->getPageId() != pageId || cached->getChapterId() != chapterId) continue;
        // The caller gets a borrowed pointer; the list holds the reference.
        if (out) *out = cached.get();
        return true;
    }
    kite::RefPtr<QX_ChapterInterface> made =
        kite::RefPtr<QX_ChapterInterface>::adopt(createInterface(config, type, pageId, chapterId));
    if (!made) return false;
    interfaces_.push_back(made);
    if (out) *out = made.get();
    return true;
}

QX_ChapterInterface* QX_ChapterInterfaces::createInterface(QX_AbsolvedConfigure& config, int type, int, int chapterId) {
    QX_ChapterPage* page = nullptr;
    if (!config.queryPageByTypeAndChapterId(type, chapterId, &page) || !page->hasChapter(chapterId)) return nullptr;
    return new QX_ChapterInterface(type, chapterId, page->getPageId());
}

bool QX_ChapterInterfaces::enter(QX_AbsolvedConfigure& config, int type, int pageId, int chapterId) {
    QX_ChapterInterface* chapter = nullptr;
    if (!query(config, type, pageId, chapterId, &chapter)) return false;
    // This extra reference keeps the chapter alive until its click handler has returned, even if
    // the handler empties the list.
    kite::RefPtr<QX_ChapterInterface> hold(chapter);
    chapter->onEntryClicked(nullptr);
    return true;
}
