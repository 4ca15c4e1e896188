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

private:
    friend class kite::Singleton<QX_DataPVPMgr>;
    QX_DataPVPMgr() = default;
};
