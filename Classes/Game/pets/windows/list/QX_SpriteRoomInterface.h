// The feature interface of the sprite room (function type 204): its window is
// the pet list of the pet room (layer type 0, position 0, Type 1), opened
// through the framework's entrance click (level gate, then the home scene's
// sub-layer). It registers no reply id, allowShow() is true, and its loading
// request sends nothing.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"

class QX_SpriteRoomInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_SpriteRoomInterface> {
public:
    static constexpr int kFunctionType = 204;
    static constexpr const char* kName = "QX_SpriteRoomInterface";

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    QX_ResWindow* createFunctionDialog() override;
};
