// The chapter interfaces that the chapter configuration keeps: at most one per
// (type, page, chapter), kept while the configuration lives. The interfaces are
// the chapter windows' feature interfaces, so the windows make and match them
// (QX_ChapterInterfaces); the configuration holds the cache through this face,
// asks for it through QX_AbsolvedConfigure::newInterfaceCache and answers its
// queries from it. The configuration is handed in for each call.
#pragma once

#include <cstddef>

#include "kite/base/Object.h"

class QX_AbsolvedConfigure;
class QX_ChapterInterface;

class QX_ChapterInterfaceCache : public kite::Object {
public:
    // The cached interface whose type, page id and chapter id all match;
    // created and cached on a miss (false when none can be created).
    virtual bool query(QX_AbsolvedConfigure& config, int type, int pageId, int chapterId,
                       QX_ChapterInterface** out) = 0;
    // A new interface (the caller holds it) for the chapter on the page that
    // holds it in that type; null when no page of the type holds the chapter.
    virtual QX_ChapterInterface* createInterface(QX_AbsolvedConfigure& config, int type, int pageId, int chapterId) = 0;
    // The queried interface's entry click (no sender); false when there is none.
    virtual bool enter(QX_AbsolvedConfigure& config, int type, int pageId, int chapterId) = 0;
    virtual size_t size() const = 0;
};
