// The feature interface of the Valentine's day festival (function type 602).
//
// Until its subsystem lands it builds no entrance and no window (both create
// operations return null), registers no reply id and allowShow() is true.
// Its loading request is its base's (13901 with its own activity id).
#pragma once

#include "QX_FunctionFestival.h"

class QX_FunctionValentineDay : public QX_FunctionFestival {
public:
    static constexpr int kFunctionType = 602;

    int getFunctionType() override { return kFunctionType; }
    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
};
