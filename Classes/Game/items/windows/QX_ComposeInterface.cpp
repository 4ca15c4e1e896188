/*
 * Builds the compose entrance and sends the compose request while the scene is loading.
 */
#include "QX_ComposeInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_NodeComposeEntry.h"
#include "QX_Request.h"


void QX_ComposeInterface::onLoadingScene() {
    QX_Request::send(kComposeInfo);
}

NSGameFunction::CCFunctionWnd* QX_ComposeInterface::createEntryDialog() { return NSGameFunction::buildEntry<QX_NodeComposeEntry>(this); }
