/*
 * Requests 14020 while loading, without looking at whether it was queued, and builds the entry
 * node bound to this function and its type.
 */
#include "QX_FunctionKingInterface.h"

#include "QX_NodeKingEntry.h"
#include "FunctionEntryBuild.h"

#include "FunctionRequest.h"

void QX_FunctionKingInterface::onLoadingScene() {
    NSGameFunction::sendRequest(14020, 14021);
}

NSGameFunction::CCFunctionWnd* QX_FunctionKingInterface::createEntryDialog() { return NSGameFunction::buildTypedEntry<QX_NodeKingEntry>(this, kFunctionType); }
