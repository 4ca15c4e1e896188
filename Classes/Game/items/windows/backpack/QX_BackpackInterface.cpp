/*
 * Builds the backpack's entrance and window, and holds the three page data sources from
 * construction on. A new window is given this interface as its data source and reaches the page
 * sources through it.
 */
#include "QX_BackpackInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_LayerBackpack.h"
#include "QX_NodeBackpackEntry.h"

QX_BackpackInterface::QX_BackpackInterface()
    : items_(QX_ItemBackpackDataSource::create()),
      equipment_(QX_EquipBackpackDataSource::create()),
      debris_(QX_ItemDebrisDataSource::create()) {}

NSGameFunction::CCFunctionWnd* QX_BackpackInterface::createEntryDialog() {
    return NSGameFunction::buildEntry<QX_NodeBackpackEntry>(this);
}

QX_ResWindow* QX_BackpackInterface::createFunctionDialog() {
    QX_LayerBackpack* window = QX_LayerBackpack::create();
    if (window != nullptr) window->setDataSource(this);
    return window;
}
