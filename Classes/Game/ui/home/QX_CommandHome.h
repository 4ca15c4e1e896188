// The feature interface of the home window (function type 301): its entrance
// is the bar's home command entrance, its window the home window, and a click
// goes home (a fresh home window). It sends nothing while loading and ignores
// replies.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"

class QX_CommandHome : public NSGameFunction::QX_FunctionInterfaceBase<QX_CommandHome> {
public:
    static constexpr int kFunctionType = 301;
    static constexpr const char* kName = "QX_CommandHome";

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    QX_ResWindow* createFunctionDialog() override;
    void onEntryClicked(kite::Object* sender) override;
};
