// The feature interface of the big world map (function type 305), the hub of
// the other modes: its entrance is the home screen's big-world entrance, its
// window the station map, which an entry click puts into the home scene's
// main layer (the entrance applies the level gate). It sends nothing while
// the loading scene runs and listens to no reply.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"

class QX_FunctionBigWorldInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_FunctionBigWorldInterface> {
public:
    static constexpr int kFunctionType = 305;
    static constexpr const char* kName = "QX_FunctionBigWorldInterface";

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    // A new map window, or null.
    QX_ResWindow* createFunctionDialog() override;
    void onEntryClicked(kite::Object* sender) override;
};
