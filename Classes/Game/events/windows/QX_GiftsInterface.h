// The feature interface of the gifts and daily rewards (function type 110).
//
// Until its subsystem lands it builds its entrance but no window (the window
// create operation returns null), registers no reply id and allowShow() is true.
// Its loading request sends 11007 with an empty payload (reply 11008).
#pragma once

#include "QX_CommandActivaty.h"
#include "QX_FunctionInterfaceBase.h"
#include "QX_Request.h"

class QX_DailyRewrdInfo;

// The three kinds of gift information.
enum EGiftType { kGiftTypeFirst = 1, kGiftTypeSecond = 2, kGiftTypeThird = 3 };

class QX_GiftsInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_GiftsInterface, QX_CommandActivaty> {
public:
    static constexpr int kFunctionType = 110;
    static constexpr const char* kName = "QX_GiftsInterface";

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    void onLoadingScene() override;
    static constexpr QX_RequestIds kGiftsInfo{11007, 11008};
    // The gift information of a kind, or null (none is held yet).
    virtual QX_DailyRewrdInfo* getInfoByType(EGiftType kind) const;
};
