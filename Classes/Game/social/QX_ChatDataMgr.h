// The chat records.
//
// Only what the loading scene uses stands so far: the singleton, rebuilt by
// the next getInstance() after it is destroyed before every fetch of the
// player's data.
#pragma once

#include "kite/base/Object.h"

class QX_ChatDataMgr : public kite::Object {
public:
    static QX_ChatDataMgr* getInstance();
    static void destroyInstance();
    static bool isAlive();

    // The chat start-up requests: the gag list (12606), the recent talk of channels 1 and 3
    // (12608) and the offline private talk (12612).
    static void onLoadingScene();


private:
    QX_ChatDataMgr() = default;
};
