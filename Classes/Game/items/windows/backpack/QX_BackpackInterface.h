// Folder items/windows/backpack: the backpack, its pages, data sources and piece cells.
//
// The feature interface of the backpack (function type 205): its command-bar
// entrance, the backpack window, and the three data sources of the window's
// pages (made with the interface, in the order items, equipment, pieces).
// It registers no reply id and its loading request sends nothing.
#pragma once

#include "CCFunctionWnd.h"
#include "QX_EquipBackpackDataSource.h"
#include "QX_FunctionInterfaceBase.h"
#include "QX_ItemBackpackDataSource.h"
#include "QX_ItemDebrisDataSource.h"

class QX_BackpackInterface : public NSGameFunction::QX_FunctionInterfaceBase<QX_BackpackInterface> {
public:
    static constexpr int kFunctionType = 205;
    static constexpr const char* kName = "QX_BackpackInterface";

    QX_BackpackInterface();
    NSGameFunction::CCFunctionWnd* createEntryDialog() override;
    QX_ResWindow* createFunctionDialog() override;
    void onMsgDeliver(int, QX_MsgBuffer*) override {}

    QX_ItemBackpackDataSource* itemSource() const { return items_.get(); }
    QX_EquipBackpackDataSource* equipSource() const { return equipment_.get(); }
    QX_ItemDebrisDataSource* debrisSource() const { return debris_.get(); }

private:
    kite::RefPtr<QX_ItemBackpackDataSource> items_;
    kite::RefPtr<QX_EquipBackpackDataSource> equipment_;
    kite::RefPtr<QX_ItemDebrisDataSource> debris_;
};
