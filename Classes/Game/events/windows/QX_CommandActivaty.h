// The feature interface of the activity hub (function type 102), also the base
// of the meal-time energy, coin-change, gifts and server-configured activity
// interfaces. Its entrance is the hub's hover icon; its window is the activity
// hub, bound to this interface and showing the first activity. It carries the
// mark (QX_ActivityFunction) that the activity buttons accept.
//
// The activity interfaces share the activity manager: the first one built makes
// sure it exists and the last one destroyed destroys it (destroying it with the
// first would leave the others on a freed manager).
#pragma once

#include "CCFunctionWnd.h"
#include "QX_ActivityFunction.h"
#include "QX_FunctionInterfaceBase.h"

class QX_CommandActivaty : public NSGameFunction::QX_FunctionInterfaceBase<QX_CommandActivaty>, public QX_ActivityFunction {
public:
    static constexpr int kFunctionType = 102;
    static constexpr const char* kName = "QX_CommandActivaty";

    QX_CommandActivaty();
    ~QX_CommandActivaty() override;

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    QX_ResWindow* createFunctionDialog() override;

    // The activity interfaces alive now.
    static int liveCount();
};
