// The feature interface of feedback (function type 109).
//
// Until its subsystem lands it builds no entrance and no window (both create
// operations return null), registers no reply id and allowShow() is false until its server info sets the open flag.
// Its loading request sends 10132 with an empty payload (reply 10133).
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"
#include "QX_Request.h"

class QX_FeedBackInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_FeedBackInterface> {
public:
    static constexpr int kFunctionType = 109;
    static constexpr const char* kName = "QX_FeedBackInterface";

    bool allowShow() override { return false; }
    void onLoadingScene() override;
    static constexpr QX_RequestIds kFeedbackInfo{10132, 10133};
};
