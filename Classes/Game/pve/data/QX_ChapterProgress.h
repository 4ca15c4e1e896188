// The player's position in one difficulty (reply 10202): the furthest stage
// that may be fought (the first not passed yet) and the furthest chapter open
// (the current chapter). The dungeon count is kept only.
#pragma once

#include "QX_ServerData.h"

class QX_ChapterProgress : public QX_ServerData {
public:
    static constexpr unsigned int kWireSize = 7;
    // {u8 type, u16 dungeon id, u16 chapter id, u16 dungeon count}; false (nothing changed) when cut.
    bool read(QX_MsgBuffer* buffer) override;
    virtual unsigned char getType() const { return type_; }
    virtual unsigned short getDungeonId() const { return dungeonId_; }
    virtual void setDungeonId(unsigned short id) { dungeonId_ = id; }
    virtual unsigned short getChapterId() const { return chapterId_; }
    virtual void setChapterId(unsigned short id) { chapterId_ = id; }
    virtual unsigned short getDungeonCount() const { return dungeonCount_; }

    void setType(unsigned char type) { type_ = type; }

private:
    unsigned char type_ = 0;
    unsigned short dungeonId_ = 0;
    unsigned short chapterId_ = 0;
    unsigned short dungeonCount_ = 0;
};
