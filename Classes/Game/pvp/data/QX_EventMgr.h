// Folder pvp/data: the PvP modes' data and managers.
//
// The world-boss event manager: the one raid record ("火箭队", id 2) with the
// boss's state, the player's damage, rank, revive time and buff, the opening
// time, the current ranking and the last raid's report, and the two event
// switches the server pushes (12501).
//
// One process-wide object, made on first use by the loading scene and the home
// scene (its registration starts in the constructor, so its handler runs before
// any raid window's on the same reply) and destroyed by the loading scene
// before each fetch of the player's data. Each sender makes it first.
//
// Rules kept here:
//  - A reply cut short leaves the fields not yet read unchanged.
//  - A list (12413, 12418) ends at the first line not read whole (logged);
//    nothing is sized by the wire's count.
//  - The rank pushed as 32 bits keeps its low 16 bits.
//  - The stop push (12425) turns the hall's auto battle off ("autoworldboss").
//  - The ids of the raid modes this client no longer plays are received and ignored.
#pragma once

#include "QX_ReplyRegistration.h"
#include "QX_Request.h"
#include "kite/base/Object.h"
#include "kite/base/ObjectArray.h"
#include "kite/base/Singleton.h"

class QX_EventData;
class QX_MsgBuffer;
class SocketResponse;

class QX_EventMgr : public kite::Object, public kite::Singleton<QX_EventMgr> {
public:
    static QX_EventMgr* getInstence() { return getInstance(); }
    static bool isAlive() { return existing() != nullptr; }

    static constexpr unsigned char kRocketTeamId = 2;
    static constexpr const char* kRocketTeamName = "火箭队";
    static constexpr const char* kAutoWorldBoss = "autoworldboss";

    static constexpr QX_RequestIds kBossOpenTime{12450, 12451};
    static constexpr QX_RequestIds kBossOpen{12401, 12402};
    static constexpr unsigned short kBossState = 12403;  // pushed while the raid runs
    static constexpr QX_RequestIds kBossClose{12404, 0};  // no reply
    static constexpr QX_RequestIds kBossBuff{12405, 12406};
    static constexpr QX_RequestIds kBossLastInfo{12411, 12413};  // or 12412, 12414
    static constexpr unsigned short kLastNone = 12412;
    static constexpr unsigned short kLastWon = 12413;
    static constexpr unsigned short kLastLost = 12414;
    static constexpr QX_RequestIds kBossCurInfo{12416, 12418};  // or 12417
    static constexpr unsigned short kCurNone = 12417;
    static constexpr unsigned short kCurRanking = 12418;
    static constexpr unsigned short kBossHp = 12420;
    static constexpr unsigned short kBossHits = 12421;
    static constexpr unsigned short kBossBuffPush = 12424;
    static constexpr unsigned short kBossStop = 12425;
    static constexpr unsigned short kBossRank = 12427;
    static constexpr QX_RequestIds kBossFight{12431, 12432};
    static constexpr QX_RequestIds kBossReborn{12441, 12442};
    static constexpr unsigned short kBossIgnored = 12444;
    static constexpr unsigned short kEventSwitch = 12501;

    // The raids (QX_EventData): exactly one, id 2.
    kite::ObjectArray* getEvenlist() const { return list_.get(); }
    // The one raid record.
    QX_EventData* rocketTeam() const;

    virtual bool getIsRocketTeamOnLine() const { return rocketTeamOnLine_; }
    virtual void setIsRocketTeamOnLine(bool v) { rocketTeamOnLine_ = v; }
    virtual bool getIsNanMOnLine() const { return nanMOnLine_; }
    virtual void setIsNanMOnLine(bool v) { nanMOnLine_ = v; }
    virtual unsigned char getHRClickIndex() const { return hrClickIndex_; }
    virtual void setHRClickIndex(unsigned char v) { hrClickIndex_ = v; }

    // The world-boss times (12450). Makes the manager first.
    static bool sendworldboss_open_time();
    static bool sendworldboss_open();
    static bool sendworldboss_close();
    // 1: paid in coins; 2 and 3: paid in gems.
    static bool sendworldboss_buff(unsigned char kind);
    // The last raid's report (12411 {u32 CurSaveInfoID}).
    static bool sendworldboss_last_info();
    static bool sendworldboss_cur_info();
    static bool sendworldboss_fight();
    static bool sendworldboss_reborn();

    // Asks each event record to save its rank list; nothing is stored.
    void saveEvent();

    void onMsgRecv(kite::Object* client, SocketResponse* response);
    // The readers of the replies' payloads (the cursor at the payload), into the record.
    void recvOpen(QX_MsgBuffer* b, QX_EventData* e);
    void recvState(QX_MsgBuffer* b, QX_EventData* e);
    void recvLastWon(QX_MsgBuffer* b, QX_EventData* e);
    void recvLastLost(QX_MsgBuffer* b, QX_EventData* e);
    void recvRanking(QX_MsgBuffer* b, QX_EventData* e);
    void recvSwitch(QX_MsgBuffer* b);

private:
    friend class kite::Singleton<QX_EventMgr>;
    QX_EventMgr();
    ~QX_EventMgr() override = default;


    kite::RefPtr<kite::ObjectArray> list_;
    bool rocketTeamOnLine_ = false;
    bool nanMOnLine_ = false;
    unsigned char hrClickIndex_ = 0;
    QX_ReplyRegistration replies_{this,
                                  &QX_EventMgr::onMsgRecv,
                                  {11202, 11203, 11206, 11212, 11213, 11214, 11218, 11217, 11220, 11221, 11227,
                                   11251, 11242, 11244, 11224, 12402, 12403, 12406, 12412, 12413, 12414, 12418,
                                   12417, 12420, 12421, 12427, 12451, 12442, 12444, 12424, 11302, 11303, 11305,
                                   11312, 11314, 11322, 11341, 11361, 12501, 11371, 12425}};
};
