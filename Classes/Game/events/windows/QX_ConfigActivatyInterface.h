// The feature interface of the server-configured activities (function type 504).
//
// It has no entrance or window of its own (both create operations return
// null): the activity hub builds one button per configured activity with
// createEntryDialog(id); the window of one activity stays null until the
// activity pages land. It registers no reply id and allowShow() is true. Its
// loading request sends nothing.
#pragma once

#include "QX_CommandActivaty.h"
#include "QX_FunctionInterfaceBase.h"

class QX_ConfigActivatyInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_ConfigActivatyInterface, QX_CommandActivaty> {
public:
    static constexpr int kFunctionType = 504;
    static constexpr const char* kName = "QX_ConfigActivatyInterface";

    using QX_CommandActivaty::createEntryDialog;
    using QX_CommandActivaty::createFunctionDialog;
    // The button of one configured activity, or null.
    virtual NSGameFunction::CCFunctionWnd* createEntryDialog(int activityId);
    // The window of one configured activity (null for now).
    virtual QX_ResWindow* createFunctionDialog(int activityId);
};
