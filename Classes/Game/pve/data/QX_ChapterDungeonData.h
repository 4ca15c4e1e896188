// The stage list of one chapter, read from "config/chapter/chapter_%d.xml"
// ("Dungeons|Dungeon", in file order).
#pragma once

#include <vector>

#include "QX_DungeonData.h"
#include "kite/base/Object.h"

class QX_ChapterDungeonData : public kite::Object {
public:
    explicit QX_ChapterDungeonData(unsigned short chapterId) : chapterId_(chapterId) {}
    static constexpr const char* kPathFormat = "config/chapter/chapter_%d.xml";

    // Reads the stage file; false when it cannot be opened. A file without
    // stage elements gives an empty list (and succeeds).
    bool loadChapter();
    QX_DungeonData* getDungeonDataByID(unsigned short dungeonId) const;
    unsigned short getChapterId() const { return chapterId_; }
    const std::vector<kite::RefPtr<QX_DungeonData>>& getDungeons() const { return dungeons_; }

private:
    unsigned short chapterId_;
    std::vector<kite::RefPtr<QX_DungeonData>> dungeons_;
};
