/*
 * Requests the tower information at loading; the entrance comes from its own create, without this
 * interface.
 */
#include "QX_FunctionBudokanInterface.h"

#include "QX_NodeBudokanEntry.h"
#include "QX_Request.h"


void QX_FunctionBudokanInterface::onLoadingScene() {
    QX_Request::send(kTowerInfo);
}

NSGameFunction::CCFunctionWnd* QX_FunctionBudokanInterface::createEntryDialog() { return QX_NodeBudokanEntry::create(); }
