// The stage states of one chapter (reply 10204): the perfect-reward flag, the
// states of the stages the server reports (stages never fought may be absent)
// and the number of stages as the server counts them.
//
// The chapter star: 3 once the perfect reward is claimed; 1 without stage
// states; else 3 when as many stages have three stars as the chapter has
// stages, 2 when as many are passed, 1 otherwise.
#pragma once

#include <vector>

#include "QX_DungeonInfo.h"
#include "QX_ServerData.h"

class QX_BattleInfo : public QX_ServerData {
public:
    // {u16 chapter id, u8 perfect, u16 n, n stage states, u16 total}, the type
    // being read by the caller. The states are emptied first; the list ends at
    // the first state not there whole (logged), and what follows it is not read.
    bool read(QX_MsgBuffer* buffer) override;
    virtual unsigned char getType() const { return type_; }
    virtual void setType(unsigned char type) { type_ = type; }
    virtual unsigned short getChapterId() const { return chapterId_; }
    virtual void setChapterId(unsigned short id) { chapterId_ = id; }
    virtual unsigned char getPerfect() const { return perfect_; }
    virtual void setPerfect(unsigned char perfect) { perfect_ = perfect; }
    virtual unsigned short getTotalDungeon() const { return totalDungeon_; }

    void setTotalDungeon(unsigned short total) { totalDungeon_ = total; }
    // Replaces the state of the same stage, or appends it.
    void updateInfo(QX_DungeonInfo* info);
    void addDungeonInfo(QX_DungeonInfo* info);
    const std::vector<kite::RefPtr<QX_DungeonInfo>>& getDungeonInfoList() const { return infos_; }
    QX_DungeonInfo* queryDungeonInfoByDungeonId(unsigned short dungeonId) const;
    int getBattleStar() const;

private:
    unsigned char type_ = 0;
    unsigned short chapterId_ = 0;
    unsigned char perfect_ = 0;
    std::vector<kite::RefPtr<QX_DungeonInfo>> infos_;
    unsigned short totalDungeon_ = 0;
};
