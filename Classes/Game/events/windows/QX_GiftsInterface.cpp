#include "QX_GiftsInterface.h"

#include "FunctionEntryBuild.h"
#include "QX_NodeGiftEntry.h"
#include "QX_Request.h"


void QX_GiftsInterface::onLoadingScene() {
    QX_Request::send(kGiftsInfo);
}

QX_DailyRewrdInfo* QX_GiftsInterface::getInfoByType(EGiftType) const { return nullptr; }

NSGameFunction::CCFunctionWnd* QX_GiftsInterface::createEntryDialog() { return NSGameFunction::buildTypedEntry<QX_NodeGiftEntry>(this, kFunctionType); }
