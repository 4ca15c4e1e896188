// The task table.
//
// Only what the loading scene uses stands so far: the singleton, rebuilt by
// the next getInstance() after it is destroyed before every fetch of the
// player's data.
#pragma once

#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_TaskConfigure : public kite::Object, public kite::Singleton<QX_TaskConfigure> {
public:
    static void destoryInstance() { destroyInstance(); }
    static bool isAlive() { return existing() != nullptr; }

private:
    friend class kite::Singleton<QX_TaskConfigure>;
    QX_TaskConfigure() = default;
};
