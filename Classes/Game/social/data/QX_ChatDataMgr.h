// The chat records.
//
// Only what the loading scene uses stands so far: the singleton, rebuilt by
// the next getInstance() after it is destroyed before every fetch of the
// player's data.
#pragma once

#include "QX_Request.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_ChatDataMgr : public kite::Object, public kite::Singleton<QX_ChatDataMgr> {
public:
    static bool isAlive() { return existing() != nullptr; }

    // The chat start-up requests: the gag list (12606), the recent talk of channels 1 and 3
    // (12608) and the offline private talk (12612).
    static void onLoadingScene();
    static constexpr QX_RequestIds kGagList{12606, 12607};
    static constexpr QX_RequestIds kRecentTalk{12608, 12609};
    static constexpr QX_RequestIds kOfflineTalk{12612, 12613};

    // Forgets the kept chat records (the settings row's "clear cache"); counts the calls.
    void clearChatCache();
    int getClearCount() const { return clearCount_; }

private:
    friend class kite::Singleton<QX_ChatDataMgr>;
    QX_ChatDataMgr() = default;
    int clearCount_ = 0;
};
