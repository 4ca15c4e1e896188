// The player's formation: six team slots (0..5 here, 1..6 on the wire), each
// with at most one pet and the items it wears there, and the formation
// messages: the positions list (10411 -> 10412), placing a pet (10407 ->
// 10408), swapping two slots (10409 -> 10410), the fight-power push 10440,
// equipping everything (10640) and viewing another player's team (10419 ->
// 10420, 10442 -> 10443).
//
// Rules kept here:
//  - The slots change only through the server's replies and the item
//    manager's equip replies.
//  - A slot number from the server outside 1..6 names no slot: the entry is
//    skipped with a log line (a 10412 entry is still read whole, so later
//    entries stay in step). Slot arguments are checked, negatives too.
//  - Loops over server counts end at the first failed read; no unread value
//    is used.
//  - Static senders call getInstance() first, so the handler is registered
//    before the reply can arrive.
//  - The comparison scenes are made by the PvP windows: the readers ask for
//    them through comparisonScene and oldComparisonScene and push what they
//    answer.
#pragma once

#include <vector>

#include "QX_Hook.h"
#include "QX_ReplyRegistration.h"
#include "QX_Request.h"
#include "TeamDataStruct.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_DataTeamCompare;
class QX_DestinyData;
class QX_ItemData;
class QX_MsgBuffer;
class QX_PetData;
class SocketResponse;
namespace kite {
class ObjectArray;
class Scene;
}

class QX_TeamData : public kite::Object, public kite::Singleton<QX_TeamData> {
public:
    static constexpr int kSlots = 6;
    // The requests and the replies they wait for.
    static constexpr QX_RequestIds kPosList{10411, 10412};
    static constexpr QX_RequestIds kStandUp{10407, 10408};
    static constexpr QX_RequestIds kMovePos{10409, 10410};
    static constexpr QX_RequestIds kUpAllEquip{10640, 10641};
    static constexpr QX_RequestIds kViewOther{10419, 10420};
    static constexpr QX_RequestIds kViewOtherDetail{10442, 10443};

    // A new autoreleased scene that compares the player's formation with the
    // other player's team of the record (10420), or null; the PvP windows install it.
    static QX_Hook<kite::Scene*(QX_DataTeamCompare* record)> comparisonScene;
    // The older comparison scene of the reader that no id dispatches, of that kind, or null.
    static QX_Hook<kite::Scene*(QX_DataTeamCompare* record, int kind)> oldComparisonScene;

    static bool isAlive() { return existing() != nullptr; }

    virtual int getCurIndex() const { return curIndex_; }
    virtual void setCurIndex(int v) { curIndex_ = v; }
    virtual unsigned long long getNowPet() const { return nowPet_; }
    virtual void setNowPet(unsigned long long v) { nowPet_ = v; }
    virtual unsigned short getFreeTimes() const { return freeTimes_; }
    virtual void setFreeTimes(unsigned short v) { freeTimes_ = v; }
    virtual unsigned short getLastServerID() const { return lastServerId_; }
    virtual void setLastServerID(unsigned short v) { lastServerId_ = v; }

    // ---- Senders
    static bool sendpet_pos_list();
    static bool sendpet_standup(unsigned char slot, unsigned long long petUid);
    static bool sendpet_move_pos(unsigned char slotA, unsigned char slotB);
    static bool senditem_up_all_equip(unsigned long long petUid);
    static bool sendpet_view_other(unsigned int roleId, unsigned short serverId);
    static bool sendpet_view_other_dtl(unsigned int roleId, unsigned short serverId);

    // ---- Queries (slots 0..5)
    // The slot at index 0..5, or null.
    TeamDataStruct* getTeamSlot(int index);
    TeamDataStruct* getTeamMemberByUID(unsigned long long petUid);
    // 0..5, or 6 when no slot holds the pet.
    int getPetPosByPetID(unsigned long long petUid) const;
    bool checkInTeam(QX_PetData* pet) const;
    unsigned long long getFightPower() const;
    static int getLimitPetByLevel(int level);
    int getLimitPet() const;
    int getEmptyCount() const;
    static int getLimitLevelByIndex(int index);
    unsigned long long getSelectPetID();
    bool isTeamNone() const;
    bool IsFindInTeam(unsigned short typeId) const;
    bool IsFindInLiTeam(unsigned short typeId, bool flag) const;
    bool IsFindInItem(unsigned short itemId, int slot) const;
    int IsUnLockDestiny(QX_DestinyData* destiny, int slot) const;
    bool checkSuitActivate(QX_ItemData* item, int slot) const;
    // The same test over any slot's items (another player's team too).
    static bool checkSuitActivate(QX_ItemData* item, const TeamDataStruct& slot);
    int getFightPowerToAddByFightPower(int power) const;
    kite::ObjectArray* getFightDataCoverArray() const { return bonusRows_.get(); }

    // ---- Changes
    bool equipUpByItemUID(int slot, unsigned long long itemUid);
    bool equipDownByItemUID(int slot, unsigned long long itemUid);
    // Slots 1..6.
    bool petUpByPetID(int slot, unsigned long long petUid);
    bool exchangePetPos(int slotA, int slotB);
    bool canEquipTreasure(int slot, int position, unsigned long long itemUid) const;

    // ---- Replies
    void onMsgRecv(kite::Object* client, SocketResponse* response);
    void recvpet_pos_list(QX_MsgBuffer* b);
    void recvpet_standup(QX_MsgBuffer* b);
    void recvpet_move_pos(QX_MsgBuffer* b);
    void recvpet_fight_power(QX_MsgBuffer* b);
    void recvpet_view_other(QX_MsgBuffer* b);
    void recvpet_view_other_dtl(QX_MsgBuffer* b);
    // Readers that no id dispatches.
    void recvteam_view_other(QX_MsgBuffer* b);
    void recvteam_view_other_dtl(QX_MsgBuffer* b);

private:
    friend class kite::Singleton<QX_TeamData>;
    QX_TeamData();
    ~QX_TeamData() override;
    void readCardBuff();
    static bool wireSlotValid(int slot) { return slot >= 1 && slot <= kSlots; }
    static bool indexValid(int index) { return index >= 0 && index < kSlots; }
    // The other player's team of 10420 (and the undispatched reader), or null.
    static QX_DataTeamCompare* readTeamCompare(QX_MsgBuffer* b);

    TeamDataStruct slots_[kSlots];
    int curIndex_;
    unsigned long long nowPet_;
    unsigned short freeTimes_;
    unsigned short lastServerId_;
    kite::RefPtr<kite::ObjectArray> bonusRows_;
    // The replies to the requests above and the fight-power push 10440.
    QX_ReplyRegistration replies_{this, &QX_TeamData::onMsgRecv, {10412, 10408, 10410, 10420, 10440, 10443}};
};
