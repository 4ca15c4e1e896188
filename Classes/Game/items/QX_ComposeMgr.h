// The compose recipes.
//
// Only what the loading scene uses stands so far: the singleton, rebuilt by
// the next getInstance() after it is destroyed before every fetch of the
// player's data.
#pragma once

#include "kite/base/Object.h"

class QX_ComposeMgr : public kite::Object {
public:
    static QX_ComposeMgr* getInstance();
    static void destroyInstance();
    static bool isAlive();


private:
    QX_ComposeMgr() = default;
};
