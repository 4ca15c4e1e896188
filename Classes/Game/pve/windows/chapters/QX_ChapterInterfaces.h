// The chapter interfaces that the chapter configuration keeps (its
// QX_ChapterInterfaceCache): made here, at most one per (type, page, chapter)
// and matched on the interface's own type, page id and chapter id. An
// interface is made for the page that holds its chapter, so a query that names
// another page finds none and makes one more.
#pragma once

#include <vector>

#include "QX_ChapterInterface.h"
#include "QX_ChapterInterfaceCache.h"

class QX_ChapterInterfaces : public QX_ChapterInterfaceCache {
public:
    KITE_CREATE(QX_ChapterInterfaces)
    bool init() { return true; }
    // The configuration's cache (QX_AbsolvedConfigure::newInterfaceCache): a new, empty one of these.
    static void installConfigurationHooks();

    bool query(QX_AbsolvedConfigure& config, int type, int pageId, int chapterId, QX_ChapterInterface** out) override;
    QX_ChapterInterface* createInterface(QX_AbsolvedConfigure& config, int type, int pageId, int chapterId) override;
    bool enter(QX_AbsolvedConfigure& config, int type, int pageId, int chapterId) override;
    size_t size() const override { return interfaces_.size(); }

private:
    std::vector<kite::RefPtr<QX_ChapterInterface>> interfaces_;
};
