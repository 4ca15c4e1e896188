// The stage states of one chapter (reply 10204): the perfect-reward flag, the
// states of the stages the server reports (stages never fought may be absent)
// and the number of stages as the server counts them.
//
// The chapter star: 3 once the perfect reward is claimed; 1 without stage
// states; else 3 when as many stages have three stars as the chapter has
// stages, 2 when as many are passed, 1 otherwise.
//
// The states are kept as read, in wire order; each becomes a QX_DungeonInfo
// object the first time a caller asks for it (by id or through the list), and
// from then on the object is the state. Lookups by id answer as a search of
// the states in order would (the first state of an id): an index of the
// states by id is made by the first lookup after a reply (or after a state
// was added, or any state's id changed) and answers until the next.
#pragma once

#include <cstdint>
#include <unordered_map>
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
    // Every state, in wire order (each made an object now if it was not yet).
    const std::vector<kite::RefPtr<QX_DungeonInfo>>& getDungeonInfoList() const;
    size_t getDungeonInfoCount() const { return states_.size(); }
    // The first state of the stage, or null.
    QX_DungeonInfo* queryDungeonInfoByDungeonId(unsigned short dungeonId) const;
    int getBattleStar() const;

private:
    struct State {
        unsigned short id = 0;
        unsigned short rest = 0;
        unsigned char best = 0;
    };
    static constexpr uint32_t kNone = UINT32_MAX;

    // The state at i as an object (made from what was read the first time).
    QX_DungeonInfo* objectAt(size_t i) const;
    unsigned short idAt(size_t i) const { return i < infos_.size() && infos_[i] ? infos_[i]->getDungeonID() : states_[i].id; }
    unsigned char bestAt(size_t i) const {
        return i < infos_.size() && infos_[i] ? infos_[i]->getBestScore() : states_[i].best;
    }
    // The position of the first state of an id, or kNone.
    uint32_t find(unsigned short id) const;
    void append(QX_DungeonInfo* info);
    void forgetIndex() { indexed_ = false; }

    unsigned char type_ = 0;
    unsigned short chapterId_ = 0;
    unsigned char perfect_ = 0;
    std::vector<State> states_;
    // The objects made so far, by position (empty until the first; null where none was made).
    mutable std::vector<kite::RefPtr<QX_DungeonInfo>> infos_;
    unsigned short totalDungeon_ = 0;

    // The index: over a narrow range of ids, the first position of each id from
    // the lowest (kNone for none); otherwise a map. Made while the ids had this revision.
    mutable bool indexed_ = false;
    mutable unsigned long indexedIds_ = 0;
    mutable unsigned short lowest_ = 0;
    mutable std::vector<uint32_t> dense_;
    mutable std::unordered_map<unsigned short, uint32_t> sparse_;
};
