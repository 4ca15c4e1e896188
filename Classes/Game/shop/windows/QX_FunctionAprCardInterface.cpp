/*
 * Builds the month card's entrance and sends its information request when the loading scene runs,
 * keeping no state here.
 */
#include "QX_FunctionAprCardInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_NodeAprCardEntry.h"
#include "QX_Request.h"


void QX_FunctionAprCardInterface::onLoadingScene() {
    QX_Request::send(kAprCardInfo);
}

NSGameFunction::CCFunctionWnd* QX_FunctionAprCardInterface::createEntryDialog() { return NSGameFunction::buildTypedEntry<QX_NodeAprCardEntry>(this, kFunctionType); }
