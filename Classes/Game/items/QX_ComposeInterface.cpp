/*
 * Sends request 13207, paired with reply 13208, during loading, and builds the compose entry on
 * demand.
 */
#include "QX_ComposeInterface.h"

#include "QX_NodeComposeEntry.h"
#include "FunctionEntryBuild.h"

#include "FunctionRequest.h"

void QX_ComposeInterface::onLoadingScene() {
    NSGameFunction::sendRequest(13207, 13208);
}

NSGameFunction::CCFunctionWnd* QX_ComposeInterface::createEntryDialog() { return NSGameFunction::buildEntry<QX_NodeComposeEntry>(this); }
