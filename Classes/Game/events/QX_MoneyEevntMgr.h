// The money events: the activity energy.
//
// Only what the loading scene uses stands so far: the singleton, rebuilt by
// the next getInstance() after it is destroyed before every fetch of the
// player's data, and its first requests. Each sender makes the
// singleton first, so its reply handlers are registered when it reads replies.
#pragma once

#include "kite/base/Object.h"

class QX_MoneyEevntMgr : public kite::Object {
public:
    static QX_MoneyEevntMgr* getInstance();
    static void destroyInstance();
    static bool isAlive();

    // The activity energy (11943); false when it cannot be queued.
    static bool sendactivity_energy();

private:
    QX_MoneyEevntMgr() = default;
};
