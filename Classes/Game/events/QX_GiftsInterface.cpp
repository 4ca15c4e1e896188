/*
 * Sends request 11007, paired with reply 11008, on the loading scene, and builds its entry through
 * the shared typed builder. A lookup by gift type gives null for every type.
 */
#include "QX_GiftsInterface.h"

#include "QX_NodeGiftEntry.h"
#include "FunctionEntryBuild.h"

#include "FunctionRequest.h"

void QX_GiftsInterface::onLoadingScene() {
    NSGameFunction::sendRequest(11007, 11008);
}

QX_DailyRewrdInfo* QX_GiftsInterface::getInfoByType(EGiftType) const { return nullptr; }

NSGameFunction::CCFunctionWnd* QX_GiftsInterface::createEntryDialog() { return NSGameFunction::buildTypedEntry<QX_NodeGiftEntry>(this, kFunctionType); }
