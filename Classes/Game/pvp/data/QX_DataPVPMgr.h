// Folder pvp/data: the PvP modes' data and managers.
//
// The arena data.
//
// Only what the loading scene uses stands so far: the singleton, rebuilt by
// the next getInstance() after it is destroyed before every fetch of the
// player's data, and its first requests. Each sender makes the
// singleton first, so its reply handlers are registered when it reads replies.
#pragma once

#include "QX_Request.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_DataPVPMgr : public kite::Object, public kite::Singleton<QX_DataPVPMgr> {
public:
    static bool isAlive() { return existing() != nullptr; }

    // The arena list (10801); false when it cannot be queued.
    static bool sendpvp_get_list();
    static constexpr QX_RequestIds kArenaList{10801, 10802};

    // The duel the arena window starts when it is next shown (the result window's "fight again").
    void setIsGoFight(bool go) { goFight_ = go; }
    bool getIsGoFight() const { return goFight_; }
    void setGoFightTarget(unsigned int roleId, unsigned short rank) {
        goFightRoleId_ = roleId;
        goFightRank_ = rank;
    }
    unsigned int getGoFightRoleID() const { return goFightRoleId_; }
    unsigned short getGoFightRank() const { return goFightRank_; }

private:
    friend class kite::Singleton<QX_DataPVPMgr>;
    QX_DataPVPMgr() = default;
    bool goFight_ = false;
    unsigned int goFightRoleId_ = 0;
    unsigned short goFightRank_ = 0;
};
