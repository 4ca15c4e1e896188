// Folder social/data: friends, chat, mail and notices: data and managers.
//
// The friend manager: the friends, enemies, candidates (search results and
// recommendations share one list) and the friend requests addressed to the
// player; the energy-collection and friendly-fight counters. It shows the
// server's answer codes itself, so a window that sends only redraws.
//
// Requests (none raises a waiting indicator: the callers do):
//  - 11701 {u8 list} (1 friends, 2 enemies), held back within 120 s of the
//    last one of either list (the first one of a manager always goes);
//  - 11704 {u32 role} (the role is remembered as the friend fought first),
//    11706 {}, 11711 {}, 11720 {str text}, 11730 {u8 list, u32 role},
//    11747 {} (answered by 11745);
//  - 11708, 11714, 11716, 11741, 11744 {u16 n, n x u32 role}: nothing is sent
//    for more than 65 535 ids (logged).
// Replies and pushes, registered at creation in this order: 11702, 11707,
// 11721, 11709, 11731, 11732, 11740, 11742, 11745, 11746, 11743, 20230,
// 20231, 20232, 11712, 11713, 11715, 11717, 11705. A list reply replaces (or,
// for 11713 and 11740, extends) its list; a record cut short keeps what was
// read and ends the list; a count that cannot be read leaves the list alone.
// 11702 keeps the server's order; candidates and, after each 11740, the
// friends are sorted with sortArray.
//
// The friendly fight (11705 code 0) starts the battle scene of fight type 16
// through friendFightScene, whose end opens the friend fight's result.
//
// Built on first use (each sender makes it first, so its replies are
// registered when they come); the loading scene destroys it before every
// fetch of the player's data.
#pragma once

#include <string>
#include <vector>

#include "QX_DataFriend.h"
#include "QX_Hook.h"
#include "QX_ReplyRegistration.h"
#include "QX_Request.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_MsgBuffer;
class SocketResponse;
class recvfight;
namespace kite {
class Scene;
}

class QX_FriendMgr : public kite::Object, public kite::Singleton<QX_FriendMgr> {
public:
    typedef std::vector<kite::RefPtr<QX_DataFriend>> Friends;

    static constexpr QX_RequestIds kFriendList{11701, 11702};
    static constexpr QX_RequestIds kFight{11704, 11705};
    static constexpr QX_RequestIds kGetAddList{11706, 11707};
    static constexpr QX_RequestIds kAdd{11708, 11709};
    static constexpr QX_RequestIds kAddList{11711, 11712};
    static constexpr unsigned short kNewAdd = 11713;
    static constexpr QX_RequestIds kAgree{11714, 11715};
    static constexpr QX_RequestIds kRefuse{11716, 11717};
    static constexpr QX_RequestIds kExplore{11720, 11721};
    static constexpr QX_RequestIds kDelete{11730, 11731};
    static constexpr unsigned short kNotifyDelete = 11732;
    static constexpr unsigned short kNewFriend = 11740;
    static constexpr QX_RequestIds kSendEnergy{11741, 11742};
    static constexpr unsigned short kSendEnergyMe = 11743;
    static constexpr QX_RequestIds kGiveEnergy{11744, 11745};
    static constexpr unsigned short kGiveEnergyMe = 11746;
    static constexpr QX_RequestIds kGiveAllEnergy{11747, 11745};
    static constexpr unsigned short kSyncMating = 20230;
    static constexpr unsigned short kSyncPet = 20231;
    static constexpr unsigned short kSyncGold = 20232;
    static constexpr unsigned int kListThrottleSeconds = 120;
    static constexpr int kFriendFightType = 16;
    static constexpr size_t kMaxIds = 65535;

    // The friendly fight's battle scene (record, coins, reputation), autoreleased; the battle windows install it.
    static QX_Hook<kite::Scene*(recvfight* record, int coins, int reputation)> friendFightScene;

    static bool isAlive() { return existing() != nullptr; }

    unsigned char getGetEnergyLastTimes() const { return getEnergyLastTimes_; }
    void setGetEnergyLastTimes(unsigned char v) { getEnergyLastTimes_ = v; }
    unsigned char getLimitGetEnergyTimes() const { return limitGetEnergyTimes_; }
    void setLimitGetEnergyTimes(unsigned char v) { limitGetEnergyTimes_ = v; }
    unsigned char getFightTimes() const { return fightTimes_; }
    void setFightTimes(unsigned char v) { fightTimes_ = v; }
    unsigned int getFightRoleID() const { return fightRoleId_; }
    void setFightRoleID(unsigned int v) { fightRoleId_ = v; }
    unsigned int getLastListRequestTime() const { return lastListRequestTime; }

    const Friends& getRequestList() const { return requestList; }
    const Friends& getFriendList() const { return friendList; }
    const Friends& getCandidateList() const { return candidateList; }
    // Appended as a reply would (a null record is ignored).
    void addRequest(QX_DataFriend* request);
    void addFriend(QX_DataFriend* data);

    // Senders; each makes the singleton first. sendfriend_get_list answers
    // false when the throttle held it back; the others false when nothing was queued.
    static bool sendfriend_get_list(unsigned char list);
    static bool sendfriend_fight(unsigned int role);
    static bool sendfriend_get_add_list();
    static bool sendfriend_add(const std::vector<unsigned int>& roles);
    static bool sendfriend_add(unsigned int role) { return sendfriend_add(std::vector<unsigned int>{role}); }
    static bool sendfriend_add_list();
    static bool sendfriend_agree(const std::vector<unsigned int>& roles);
    static bool sendfriend_refuse(const std::vector<unsigned int>& roles);
    static bool sendfriend_explore(const std::string& text);
    static bool sendfriend_delete(unsigned char list, unsigned int role);
    static bool sendfriend_send_energy(const std::vector<unsigned int>& roles);
    static bool sendfriend_give_energy(const std::vector<unsigned int>& roles);
    static bool sendfriend_give_all_enargy();

    // The first friend with that role id; false (out untouched) when there is none.
    bool queryFriendDataByRoleID(unsigned int role, QX_DataFriend** out) const;
    QX_DataFriend* findFriend(unsigned int role) const;
    // Offline before online, then lower fight power, lower level, higher role id first.
    static bool sortArray(const QX_DataFriend* a, const QX_DataFriend* b);
    static void sortList(Friends& list);
    // Empties the list when `clear`, then u16 n and n full (candidate) records;
    // false when the count cannot be read or a record was cut (the records read stay).
    static bool parseFriend(Friends& list, QX_MsgBuffer* b, bool clear);
    static bool parseExploreFriend(Friends& list, QX_MsgBuffer* b, bool clear);

    virtual void onMsgRecv(kite::Object* client, SocketResponse* response);
    void recvfriend_get_list(QX_MsgBuffer* b);
    void recvfriend_fight(QX_MsgBuffer* b);
    void recvfriend_get_add_list(QX_MsgBuffer* b);
    void recvfriend_add(QX_MsgBuffer* b);
    void recvfriend_add_list(QX_MsgBuffer* b);
    void recvfriend_new_add(QX_MsgBuffer* b);
    void recvfriend_agree(QX_MsgBuffer* b);
    void recvfriend_refuse(QX_MsgBuffer* b);
    void recvfriend_explore(QX_MsgBuffer* b);
    void recvfriend_delete(QX_MsgBuffer* b);
    void recvfriend_notify_delete(QX_MsgBuffer* b);
    void recvfriend_new(QX_MsgBuffer* b);
    void recvfriend_send_energy(QX_MsgBuffer* b);
    void recvfriend_send_energy_me(QX_MsgBuffer* b);
    void recvfriend_give_energy(QX_MsgBuffer* b);
    void recvfriend_give_energy_me(QX_MsgBuffer* b);
    void recvhomestead_sync_mating_cool_second(QX_MsgBuffer* b);
    void recvhomestead_sync_pet(QX_MsgBuffer* b);
    void recvhomestead_sync_add_enagy(QX_MsgBuffer* b);

    // The answer text of a reply's code; null when that code shows none.
    static const char* answerText(unsigned short reply, unsigned char code);

    // The lists: the windows read them directly (the request rows remove answered requests).
    Friends friendList;
    Friends candidateList;
    Friends requestList;
    // Server seconds of the last list request sent.
    unsigned int lastListRequestTime = 0;

private:
    friend class kite::Singleton<QX_FriendMgr>;
    QX_FriendMgr();

    static bool sendIds(const QX_RequestIds& ids, const std::vector<unsigned int>& roles);
    // Reads request records into requestList.
    void readRequests(QX_MsgBuffer* b, bool replace);
    static void removeFirst(Friends& list, unsigned int role);

    unsigned char getEnergyLastTimes_ = 0;
    unsigned char limitGetEnergyTimes_ = 0;
    unsigned char fightTimes_ = 0;
    unsigned int fightRoleId_ = 0;
    bool listRequested_ = false;
    QX_ReplyRegistration replies_{this,
                                  &QX_FriendMgr::onMsgRecv,
                                  {kFriendList.replyId, kGetAddList.replyId, kExplore.replyId, kAdd.replyId,
                                   kDelete.replyId, kNotifyDelete, kNewFriend, kSendEnergy.replyId,
                                   kGiveEnergy.replyId, kGiveEnergyMe, kSendEnergyMe, kSyncMating, kSyncPet, kSyncGold,
                                   kAddList.replyId, kNewAdd, kAgree.replyId, kRefuse.replyId, kFight.replyId}};

public:
    // The enemies (list type 2): 11702 of type 2 replaces them, 11740 of type 2 appends one.
    Friends enemyList;
    const Friends& getEnemyList() const { return enemyList; }
    void addEnemy(QX_DataFriend* enemy);
};
