// The feature interface of the item shop (function type 202): its entrance,
// and the shop window on the friendly shop's page (page 1). It has no
// messages of its own; its loading request sends nothing.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_FunctionInterfaceBase.h"

class QX_ItemShopInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_ItemShopInterface> {
public:
    static constexpr int kFunctionType = 202;
    static constexpr const char* kName = "QX_ItemShopInterface";

    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    QX_ResWindow* createFunctionDialog() override;
};
