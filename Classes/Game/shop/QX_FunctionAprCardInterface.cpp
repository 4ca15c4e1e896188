/*
 * Queues request 11913 (reply 11914) when the scene loads, and builds the card's entrance tied to
 * this interface and its function type.
 */
#include "QX_FunctionAprCardInterface.h"

#include "QX_NodeAprCardEntry.h"
#include "FunctionEntryBuild.h"

#include "FunctionRequest.h"

void QX_FunctionAprCardInterface::onLoadingScene() {
    NSGameFunction::sendRequest(11913, 11914);
}

NSGameFunction::CCFunctionWnd* QX_FunctionAprCardInterface::createEntryDialog() { return NSGameFunction::buildTypedEntry<QX_NodeAprCardEntry>(this, kFunctionType); }
