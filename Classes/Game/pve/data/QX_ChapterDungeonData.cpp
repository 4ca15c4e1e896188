/*
 * Loads the stages of one chapter and looks them up by id. loadChapter builds the path from the
 * chapter id, finds the file's root element and turns each stage node under it into a record,
 * which getDungeonDataByID later scans.
 */
#include "QX_ChapterDungeonData.h"

#include <string>

#include "QX_ChapterTableText.h"
#include "QX_XmlFile.h"
#include "kite/base/ObjectArray.h"

namespace {

// The first element among the file's top-level nodes (its root).
QX_XmlNode* rootOf(QX_XmlFile* file) {
    kite::ObjectArray* children = file->getChilden();
    // Top-level nodes need not be elements (a comment, for instance), so the first real element is
    // taken.
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        auto* node = dynamic_cast<QX_XmlNode*>(children->objectAtIndex(i));
        if (node && node->isElement()) return node;
    }
    return nullptr;
}

}  // namespace

bool QX_ChapterDungeonData::loadChapter() {
    const std::string path = "config/chapter/chapter_" + std::to_string(chapterId_) + ".xml";
    QX_XmlFile* file = QX_XmlFile::create(path.c_str());
    if (file == nullptr) return false;
    QX_XmlNode* root = rootOf(file);
    if (root == nullptr) return true;
    kite::RefPtr<kite::ObjectArray> found(kite::ObjectArray::create());
    // The stages sit in "Dungeons" under the root (or the root is "Dungeons" itself).
    bool any = root->queryNodesByName("Dungeons|Dungeon", found.get());
    // Tried only when the first path finds nothing, because that path starts at the root's
    // children and cannot match the root's own name.
    if (!any && std::string(root->getName()->cString()) == "Dungeons") any = root->queryNodesByName("Dungeon", found.get());
    if (!any) return true;
    dungeons_.clear();
    for (kite::Object* o : found->items()) {
        auto dungeon = kite::RefPtr<QX_DungeonData>::adopt(new QX_DungeonData());
        if (dungeon->init(dynamic_cast<QX_XmlNode*>(o))) dungeons_.push_back(dungeon);
    }
    return true;
}

QX_DungeonData* QX_ChapterDungeonData::getDungeonDataByID(unsigned short dungeonId) const {
    // With duplicate ids the earlier stage in the file wins.
    for (const auto& dungeon : dungeons_)
        if (dungeon->getID() == dungeonId) return dungeon.get();
    return nullptr;
}
