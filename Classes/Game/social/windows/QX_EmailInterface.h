// Folder social/windows: the social windows and feature interfaces.
//
// The feature interface of mail (function type 105).
//
// Until its subsystem lands it builds its entrance but no window (the window
// create operation returns null), registers no reply id and allowShow() is true.
// Its loading request sends nothing.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"

class QX_EmailInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_EmailInterface> {
public:
    static constexpr int kFunctionType = 105;
    static constexpr const char* kName = "QX_EmailInterface";

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
};
