/*
 * Builds a page and its chapters from one XML node, then answers chapter lookups and moves the
 * page's sprite sheet in and out of the shared frame cache. The lookups all go through find, so
 * they agree on which chapter an id means.
 */
#include "QX_ChapterPage.h"

#include <cstring>

#include "QX_ChapterTableText.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/SpriteFrameCache.h"

bool QX_ChapterPage::init(QX_XmlNode* node) {
    if (node == nullptr) return false;
    using namespace QX_ChapterTableText;
    pageId_ = i32(node, "id");
    name_ = text(node, "name");
    description_ = text(node, "description");
    background_ = text(node, "bg");
    battleBg_ = text(node, "battlebg");
    resource_ = text(node, "Resource");
    // Cleared first so that a second init replaces the chapters instead of appending to them.
    chapters_.clear();
    kite::RefPtr<kite::ObjectArray> found(kite::ObjectArray::create());
    if (node->queryNodesByName("chapter", found.get())) {
        for (kite::Object* o : found->items()) {
            auto chapter = kite::RefPtr<QX_ChapterData>::adopt(new QX_ChapterData());
            if (chapter->init(dynamic_cast<QX_XmlNode*>(o))) chapters_.push_back(chapter);
        }
    }
    return true;
}

QX_ChapterData* QX_ChapterPage::find(int chapterId) const {
    // Linear scan in file order; the first of two equal ids is the one returned.
    for (const auto& chapter : chapters_)
        if (chapter->getChapterId() == chapterId) return chapter.get();
    return nullptr;
}

bool QX_ChapterPage::hasChapter(int chapterId) const { return find(chapterId) != nullptr; }

bool QX_ChapterPage::queryChapterById(int chapterId, QX_ChapterData** out) const {
    QX_ChapterData* chapter = find(chapterId);
    // Written on a miss too, as null, so the caller's pointer never keeps an older chapter. A null
    // out just tests for presence.
    if (out) *out = chapter;
    return chapter != nullptr;
}

const char* QX_ChapterPage::getChapterName(int chapterId) const {
    QX_ChapterData* chapter = find(chapterId);
    return chapter ? chapter->getName() : "";
}

void QX_ChapterPage::loadResource2SpriteCache() const {
    if (!resource_.empty()) kite::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(resource_);
}

void QX_ChapterPage::removeResourceFromSpriteCache() const {
    if (!resource_.empty()) kite::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(resource_);
}
