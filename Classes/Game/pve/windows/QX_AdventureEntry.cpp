/*
 * Sends the mini-game's information request when loading runs and builds the entrance bound to
 * this interface.
 */
#include "QX_AdventureEntry.h"

#include "FunctionEntryBuild.h"
#include "QX_AdventureEntranceWnd.h"
#include "QX_Request.h"


void QX_AdventureEntry::onLoadingScene() {
    QX_Request::send(kAdventureInfo);
}

NSGameFunction::CCFunctionWnd* QX_AdventureEntry::createEntryDialog() { return NSGameFunction::buildEntry<QX_AdventureEntranceWnd>(this); }
