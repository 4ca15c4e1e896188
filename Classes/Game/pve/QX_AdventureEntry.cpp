/*
 * Sends request 10518, paired with 10519, from onLoadingScene and builds a QX_AdventureEntranceWnd
 * as the entry dialog.
 */
#include "QX_AdventureEntry.h"

#include "QX_AdventureEntranceWnd.h"
#include "FunctionEntryBuild.h"

#include "FunctionRequest.h"

void QX_AdventureEntry::onLoadingScene() {
    NSGameFunction::sendRequest(10518, 10519);
}

NSGameFunction::CCFunctionWnd* QX_AdventureEntry::createEntryDialog() { return NSGameFunction::buildEntry<QX_AdventureEntranceWnd>(this); }
