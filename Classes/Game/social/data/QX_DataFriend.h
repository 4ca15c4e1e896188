// One other player as the friend code sees him: a friend, an enemy, a
// candidate (search result or recommendation) or, as QX_DataMsgFriend, the
// sender of a friend request. A new record has every number 0, every flag
// false and both texts empty.
//
// The wire forms (each field stored only when read; a cut record keeps the
// fields before the cut):
//  - full (friends and enemies of 11702, friends of 11740): u32 role, u8 male,
//    u8 level, u8 title, str name, u64 power, u32 logout, str location,
//    u32 head, u32 mating, u32 monster (its low 16 bits), u16 rank, u8 give,
//    u8 send state, u32 send time, u32 begin gold, u32 end gold, u32 begin
//    badge, u32 end badge, u8 fought (it can fight when the byte is 0);
//  - short (enemies of 11740): u32 role, u8 male, u8 level, u8 title,
//    str name, u64 power, u32 logout;
//  - candidate (11707, 11721): the short form, then str location, u32 head,
//    u8 can add.
#pragma once

#include <string>

#include "kite/base/Object.h"

class QX_MsgBuffer;

class QX_DataFriend : public kite::Object {
public:
    explicit QX_DataFriend(unsigned int roleId = 0, bool canGiveEnergy = false)
        : roleId_(roleId), canGiveEnergy_(canGiveEnergy) {}

    virtual unsigned int getRoleID() const { return roleId_; }
    virtual void setRoleID(unsigned int v) { roleId_ = v; }
    virtual bool getIsMale() const { return isMale_; }
    virtual void setIsMale(bool v) { isMale_ = v; }
    virtual unsigned char getLevel() const { return level_; }
    virtual void setLevel(unsigned char v) { level_ = v; }
    virtual unsigned char getTitle() const { return title_; }
    virtual void setTitle(unsigned char v) { title_ = v; }
    virtual unsigned long long getFightPower() const { return fightPower_; }
    virtual void setFightPower(unsigned long long v) { fightPower_ = v; }
    virtual unsigned int getLogoutTime() const { return logoutTime_; }
    virtual void setLogoutTime(unsigned int v) { logoutTime_ = v; }
    virtual std::string getLocation() const { return location_; }
    virtual void setLocation(const std::string& v) { location_ = v; }
    virtual unsigned int getHead() const { return head_; }
    virtual void setHead(unsigned int v) { head_ = v; }
    virtual unsigned int getMatingCoolSecond() const { return matingCoolSecond_; }
    virtual void setMatingCoolSecond(unsigned int v) { matingCoolSecond_ = v; }
    virtual unsigned short getMonsterTID() const { return monsterTid_; }
    virtual void setMonsterTID(unsigned short v) { monsterTid_ = v; }
    virtual unsigned short getRank() const { return rank_; }
    virtual void setRank(unsigned short v) { rank_ = v; }
    virtual unsigned char getCanAdd() const { return canAdd_; }
    virtual void setCanAdd(unsigned char v) { canAdd_ = v; }
    // Whether this friend gave the player energy that is not collected yet.
    virtual bool getCanGiveEnergy() const { return canGiveEnergy_; }
    virtual void setCanGiveEnergy(bool can) { canGiveEnergy_ = can; }
    // The player's gift state towards this friend: 1 may send, 2 sent today, 0 not possible.
    virtual unsigned char getCanSendEnergy() const { return canSendEnergy_; }
    virtual void setCanSendEnergy(unsigned char v) { canSendEnergy_ = v; }
    virtual unsigned int getSendTime() const { return sendTime_; }
    virtual void setSendTime(unsigned int v) { sendTime_ = v; }
    virtual unsigned int getBeginGold() const { return beginGold_; }
    virtual void setBeginGold(unsigned int v) { beginGold_ = v; }
    virtual unsigned int getEndGold() const { return endGold_; }
    virtual void setEndGold(unsigned int v) { endGold_ = v; }
    virtual unsigned int getBeginBadge() const { return beginBadge_; }
    virtual void setBeginBadge(unsigned int v) { beginBadge_ = v; }
    virtual unsigned int getEndBadge() const { return endBadge_; }
    virtual void setEndBadge(unsigned int v) { endBadge_ = v; }
    virtual bool getCanFight() const { return canFight_; }
    virtual void setCanFight(bool v) { canFight_ = v; }

    // Whether the server clock lies strictly inside the gold (badge) window; false for an empty window.
    bool getCanGold() const;
    bool getCanBadge() const;

    // The wire forms above; false when the record was cut.
    bool readFull(QX_MsgBuffer* b);
    bool readShort(QX_MsgBuffer* b);
    bool readCandidate(QX_MsgBuffer* b);

    // The player's name.
    std::string name;

private:
    // The full form in one pass when the buffer holds it whole; false (nothing read) otherwise.
    bool readFullWhole(QX_MsgBuffer* b);

    unsigned int roleId_;
    bool isMale_ = false;
    unsigned char level_ = 0;
    unsigned char title_ = 0;
    unsigned long long fightPower_ = 0;
    unsigned int logoutTime_ = 0;
    std::string location_;
    unsigned int head_ = 0;
    unsigned int matingCoolSecond_ = 0;
    unsigned short monsterTid_ = 0;
    unsigned short rank_ = 0;
    unsigned char canAdd_ = 0;
    bool canGiveEnergy_;
    unsigned char canSendEnergy_ = 0;
    unsigned int sendTime_ = 0;
    unsigned int beginGold_ = 0;
    unsigned int endGold_ = 0;
    unsigned int beginBadge_ = 0;
    unsigned int endBadge_ = 0;
    bool canFight_ = false;
};
