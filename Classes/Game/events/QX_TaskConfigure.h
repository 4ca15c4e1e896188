// The task table.
//
// Only what the loading scene uses stands so far: the singleton, rebuilt by
// the next getInstance() after it is destroyed before every fetch of the
// player's data.
#pragma once

#include "kite/base/Object.h"

class QX_TaskConfigure : public kite::Object {
public:
    static QX_TaskConfigure* getInstance();
    static void destoryInstance();
    static bool isAlive();


private:
    QX_TaskConfigure() = default;
};
