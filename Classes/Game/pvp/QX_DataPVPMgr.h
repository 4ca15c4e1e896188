// The arena data.
//
// Only what the loading scene uses stands so far: the singleton, rebuilt by
// the next getInstance() after it is destroyed before every fetch of the
// player's data, and its first requests. Each sender makes the
// singleton first, so its reply handlers are registered when it reads replies.
#pragma once

#include "kite/base/Object.h"

class QX_DataPVPMgr : public kite::Object {
public:
    static QX_DataPVPMgr* getInstance();
    static void destroyInstance();
    static bool isAlive();

    // The arena list (10801); false when it cannot be queued.
    static bool sendpvp_get_list();

private:
    QX_DataPVPMgr() = default;
};
