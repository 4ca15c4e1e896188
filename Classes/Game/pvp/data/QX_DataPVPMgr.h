// Folder pvp/data: the PvP modes' data and managers.
//
// The arena data: the player's own arena rank, the ranking rows offered as
// opponents, the row last challenged (the target) and the pending re-challenge
// that the arena result window sets and the arena window sends.
//
// One process-wide object, made on first use (its registration of 10802 and
// 10805 starts in the constructor, so its handler runs before any arena
// window's on the same reply) and destroyed by the loading scene before every
// fetch of the player's data. Each sender makes it first.
//
// Rules kept here:
//  - Which rows may be challenged is decided here (canFight) when the list is read.
//  - A list row is kept only when it was read whole; the loop ends at the
//    first row that is not (logged), so nothing is sized by the wire's count.
//  - The player's own row ends the list only at own rank 11 and above 15.
//  - A duel is only sent while the player has arena counts left; otherwise
//    the refill items, the purchase box or the recharge box is offered.
//  - The battle scene is made by the battle windows: the duel reply asks for
//    it through arenaBattleScene and pushes what it answers.
#pragma once

#include "QX_Hook.h"
#include "QX_ReplyRegistration.h"
#include "QX_Request.h"
#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"
#include "kite/base/Singleton.h"

class QX_DataPVPRank;
class QX_MsgBuffer;
class SocketResponse;
class p_result_ranking;
class recvfight;
namespace kite {
class Scene;
}

class QX_DataPVPMgr : public kite::Object, public kite::Singleton<QX_DataPVPMgr> {
public:
    static constexpr QX_RequestIds kArenaList{10801, 10802};
    static constexpr QX_RequestIds kArenaFight{10804, 10805};
    static constexpr int kArenaFightType = 2;
    static constexpr int kShortageKind = 3;  // the refill kind and the purchase kind of arena counts
    static constexpr float kFightWait = 10.0f;
    static constexpr size_t kRowHeadBytes = 7;   // role id, male, level, title
    static constexpr size_t kRowTailBytes = 14;  // fight power, rank, head

    // A new autoreleased arena battle scene that plays the record with its
    // result (no background name: null), or null; the battle windows install it.
    static QX_Hook<kite::Scene*(recvfight* record, p_result_ranking* result, const char* background)>
        arenaBattleScene;

    static bool isAlive() { return existing() != nullptr; }

    virtual unsigned short getRoleRank() const { return roleRank_; }
    virtual void setRoleRank(unsigned short v) { roleRank_ = v; }
    // The pending re-challenge: the opponent to fight again when the arena window is next shown.
    virtual bool getGoFight() const { return goFight_; }
    virtual void setGoFight(bool v) { goFight_ = v; }
    virtual unsigned int getFightRoleID() const { return fightRoleId_; }
    virtual void setFightRoleID(unsigned int v) { fightRoleId_ = v; }
    virtual unsigned short getFightRank() const { return fightRank_; }
    virtual void setFightRank(unsigned short v) { fightRank_ = v; }

    // The rows (QX_DataPVPRank) in wire order, the player's own row last when it has one.
    kite::ObjectArray* getRankList() const { return list_.get(); }
    QX_DataPVPRank* getTarget() const { return target_.get(); }

    // The arena list (10801, no waiting layer); false when it cannot be queued.
    static bool sendpvp_get_list();
    // A duel (10804 {role id, rank}) behind a 10 s waiting layer, when the
    // player has counts left (checkTimes); always true.
    static bool sendpvp_fight(unsigned int roleId, unsigned short rank);
    // Copies the row's fight power, sex, role id, level, name, rank and title into the target.
    void setTarget(QX_DataPVPRank* row);
    // Whether a row of rank `target` may be challenged from rank `own`.
    static bool canFight(unsigned short own, unsigned short target);
    // True with counts left; else offers refills or a purchase and answers false.
    static bool checkTimes();
    // The shortage offer: the refill list over the current function window,
    // else the purchase box, the limit toast or the recharge box.
    static void offerCounts();

    void onMsgRecv(kite::Object* client, SocketResponse* response);
    void recvpvp_get_list(QX_MsgBuffer* b);
    void recvpvp_fight(QX_MsgBuffer* b);

private:
    friend class kite::Singleton<QX_DataPVPMgr>;
    QX_DataPVPMgr();
    ~QX_DataPVPMgr() override = default;
    // The player's own row (head 0, not fightable).
    void appendOwnRow();

    unsigned short roleRank_ = 0;
    bool goFight_ = false;
    unsigned int fightRoleId_ = 0;
    unsigned short fightRank_ = 0;
    kite::RefPtr<kite::ObjectArray> list_;
    kite::RefPtr<QX_DataPVPRank> target_;
    QX_ReplyRegistration replies_{this, &QX_DataPVPMgr::onMsgRecv, {kArenaList.replyId, kArenaFight.replyId}};
};
