// Folder pve/windows: the PvE feature interfaces, their entrances and the reward display.
//
// The feature interface of the running mini-game (function type 304).
//
// Until its subsystem lands it builds its entrance but no window (the window
// create operation returns null), registers no reply id and allowShow() is true.
// Its loading request sends 10518 with an empty payload (reply 10519).
#pragma once

#include "CCFunctionInterface.h"
#include "CCFunctionWnd.h"
#include "QX_Request.h"

class QX_AdventureEntry : public NSGameFunction::CCFunctionInterface {
public:
    static constexpr int kFunctionType = 304;

    int getFunctionType() override { return kFunctionType; }
    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    QX_ResWindow* createFunctionDialog() override { return nullptr; }
    bool allowShow() override { return true; }
    void onLoadingScene() override;
    static constexpr QX_RequestIds kAdventureInfo{10518, 10519};
};
