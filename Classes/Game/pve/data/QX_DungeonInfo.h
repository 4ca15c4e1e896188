// The server's state of one stage (reply 10204): fights left today and the
// best star score (0 = never passed). A locally made info starts all zero.
#pragma once

#include "QX_ServerData.h"

class QX_DungeonInfo : public QX_ServerData {
public:
    static constexpr unsigned int kWireSize = 5;
    // {u16 dungeon id, u16 rest times, u8 best score}; false (nothing changed) when cut.
    bool read(QX_MsgBuffer* buffer) override;
    virtual unsigned short getDungeonID() const { return dungeonId_; }
    virtual void setDungeonID(unsigned short id) {
        if (id == dungeonId_) return;
        dungeonId_ = id;
        ++idRevision_;
    }
    virtual unsigned short getRestTimes() const { return restTimes_; }
    virtual void setRestTimes(unsigned short times) { restTimes_ = times; }
    virtual unsigned char getBestScore() const { return bestScore_; }
    virtual void setBestScore(unsigned char score) { bestScore_ = score; }

    // Changes each time any state's stage id changes: a chapter's index of its states is made again.
    static unsigned long idRevision() { return idRevision_; }

private:
    static inline unsigned long idRevision_ = 0;
    unsigned short dungeonId_ = 0;
    unsigned short restTimes_ = 0;
    unsigned char bestScore_ = 0;
};
