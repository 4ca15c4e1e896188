/*
 * Makes the activity hub's hover icon and lights its attention mark from the event manager's list
 * on each reset.
 */
#include "QX_NodeActivatyEntry.h"

#include "QX_ConfigActivatyInterface.h"
#include "QX_MoneyEevntMgr.h"

QX_NodeActivatyEntry* QX_NodeActivatyEntry::create() {
    QX_NodeActivatyEntry* entry = kite::createAutoreleased<QX_NodeActivatyEntry>();
    // The type is set here, after creation, while the data source is left for the caller to bind.
    if (entry != nullptr) entry->setType(kFunctionType);
    return entry;
}

bool QX_NodeActivatyEntry::setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) {
    if (dynamic_cast<QX_ConfigActivatyInterface*>(dataSource) == nullptr) return false;
    storeDataSource(dataSource);
    return true;
}

void QX_NodeActivatyEntry::onResetWnd() {
    QX_NodeHoverEntry::onResetWnd();
    setAttention(!QX_MoneyEevntMgr::getInstance()->getEventList().empty());
}
