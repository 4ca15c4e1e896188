/*
 * Sends request 10201, paired with 10202, from onLoadingScene and builds a QX_AbsolvedEntranceWnd
 * as the entry dialog.
 */
#include "QX_AbsolvedInterface.h"

#include "QX_AbsolvedEntranceWnd.h"
#include "FunctionEntryBuild.h"

#include "FunctionRequest.h"

void QX_AbsolvedInterface::onLoadingScene() {
    NSGameFunction::sendRequest(10201, 10202);
}

NSGameFunction::CCFunctionWnd* QX_AbsolvedInterface::createEntryDialog() { return NSGameFunction::buildEntry<QX_AbsolvedEntranceWnd>(this); }
