/*
 * Asks for the tower's record (request 11301, reply 11302) and creates a QX_NodeBudokanEntry as
 * the entry dialog.
 */
#include "QX_FunctionBudokanInterface.h"

#include "QX_NodeBudokanEntry.h"

#include "FunctionRequest.h"

void QX_FunctionBudokanInterface::onLoadingScene() {
    NSGameFunction::sendRequest(11301, 11302);
}

NSGameFunction::CCFunctionWnd* QX_FunctionBudokanInterface::createEntryDialog() { return QX_NodeBudokanEntry::create(); }
