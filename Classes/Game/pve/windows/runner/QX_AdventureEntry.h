// Folder pve/windows/runner: the adventure runner, its entrance, character and reward window.
//
// The feature interface of the adventure runner (function type 304; always
// offered). While the loading scene runs it asks for the VIP level from which
// the runner's auto mode is allowed (10518, empty; reply 10519 {u8 VIP level});
// sendexplor_one sends one adventure (10501, empty; reply 10502, read by the
// runner window). Built, it writes the setting "QX_LayerRuningCool" false: no
// runner window is open.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"
#include "QX_ReplyRegistration.h"
#include "QX_Request.h"

class QX_AdventureEntry : public NSGameFunction::QX_FunctionInterfaceBase<QX_AdventureEntry> {
public:
    static constexpr int kFunctionType = 304;
    static constexpr const char* kName = "QX_AdventureEntry";
    static constexpr QX_RequestIds kAdventureInfo{10518, 10519};
    static constexpr QX_RequestIds kExploreOne{10501, 10502};
    // The setting that is true while a runner window exists.
    static constexpr const char* kOpenKey = "QX_LayerRuningCool";

    QX_AdventureEntry();

    // The command-bar entrance, bound.
    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    // The runner window, bound and started; null when either fails.
    QX_ResWindow* createFunctionDialog() override;
    void onLoadingScene() override;
    void onMsgDeliver(int messageId, QX_MsgBuffer* buffer) override;

    static bool sendexplore_auto_explore_check();
    bool sendexplor_one();

    unsigned char getAutoVip() const { return autoVip_; }
    void setAutoVip(unsigned char vip) { autoVip_ = vip; }

    // Whether a runner window is open (the setting above).
    static bool isRunnerOpen();

private:
    unsigned char autoVip_ = 0;
    QX_ReplyRegistration replies_{this, &QX_AdventureEntry::onMsgRecv, {10519}};
};
