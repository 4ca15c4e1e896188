// The feature interface of the month card (function type 111).
//
// Until its subsystem lands it builds its entrance but no window (the window
// create operation returns null), registers no reply id and allowShow() is true.
// Its loading request sends 11913 with an empty payload (reply 11914).
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"
#include "QX_Request.h"

class QX_AprCardData;

class QX_FunctionAprCardInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_FunctionAprCardInterface> {
public:
    static constexpr int kFunctionType = 111;
    static constexpr const char* kName = "QX_FunctionAprCardInterface";

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    void onLoadingScene() override;
    static constexpr QX_RequestIds kAprCardInfo{11913, 11914};
    // The month-card record, or null (none is held yet).
    virtual QX_AprCardData* getAprCardData() const { return nullptr; }
};
