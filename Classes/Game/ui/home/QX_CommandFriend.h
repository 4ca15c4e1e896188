// The feature interface of the friends (function type 306): its entrance is
// the bar's friends command entrance; its window is the friends window built
// with false (page 0). It sends nothing while loading and ignores replies.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"

class QX_CommandFriend : public NSGameFunction::QX_FunctionInterfaceBase<QX_CommandFriend> {
public:
    static constexpr int kFunctionType = 306;
    static constexpr const char* kName = "QX_CommandFriend";

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    QX_ResWindow* createFunctionDialog() override;
};
