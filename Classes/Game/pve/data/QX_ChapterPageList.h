// The pages of one difficulty: the "Page" children of a group file's first
// "ChapterPages" element, in file order.
#pragma once

#include <vector>

#include "QX_ChapterPage.h"
#include "kite/base/Object.h"

class QX_ChapterPageList : public kite::Object {
public:
    // Reads the "Page" children of the node; false for a null node.
    bool init(QX_XmlNode* node);
    const std::vector<kite::RefPtr<QX_ChapterPage>>& getPages() const { return pages_; }
    bool queryPageById(int pageId, QX_ChapterPage** out) const;
    // The first page that holds the chapter.
    bool queryPageByChapterId(int chapterId, QX_ChapterPage** out) const;
    // Pages in order, the first hit.
    bool queryChapterByID(int chapterId, QX_ChapterData** out) const;

private:
    std::vector<kite::RefPtr<QX_ChapterPage>> pages_;
};
