// The feature interface of the festival (function type 601).
//
// Until its subsystem lands it builds its activity button but no window (the
// window create operation returns null), registers no reply id and allowShow() is true.
// Its loading request sends 13901 with the 32-bit activity id (reply 13902).
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"
#include "QX_Request.h"

class QX_FunctionFestival : public NSGameFunction::QX_FunctionInterfaceBase<QX_FunctionFestival> {
public:
    static constexpr int kFunctionType = 601;
    static constexpr const char* kName = "QX_FunctionFestival";

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    void onLoadingScene() override;
    static constexpr QX_RequestIds kFestivalInfo{13901, 13902};
};
