#include "QX_GiftsInterface.h"

#include "FunctionRequest.h"

void QX_GiftsInterface::onLoadingScene() {
    NSGameFunction::sendRequest(11007, 11008);
}

QX_DailyRewrdInfo* QX_GiftsInterface::getInfoByType(EGiftType) const { return nullptr; }
