/*
 * Sends the chapter battles' information request when loading runs and builds the entrance bound
 * to this interface.
 */
#include "QX_AbsolvedInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_AbsolvedEntranceWnd.h"
#include "QX_Request.h"


void QX_AbsolvedInterface::onLoadingScene() {
    QX_Request::send(kAbsolvedInfo);
}

NSGameFunction::CCFunctionWnd* QX_AbsolvedInterface::createEntryDialog() { return NSGameFunction::buildEntry<QX_AbsolvedEntranceWnd>(this); }
