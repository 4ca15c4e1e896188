// The guard manager: the six guards of the formation and their rules.
//
// Only what the loading scene uses stands so far: the singleton, rebuilt by
// the next getInstance() after it is destroyed before every fetch of the
// player's data, and its first requests. Each sender makes the
// singleton first, so its reply handlers are registered when it reads replies.
#pragma once

#include "kite/base/Object.h"

class QX_GuardInterface : public kite::Object {
public:
    static QX_GuardInterface* getInstance();
    static void destroyInstance();
    static bool isAlive();

    // The guards (10444); false when it cannot be queued.
    static bool send_PetGuardInfo();

private:
    QX_GuardInterface() = default;
};
