#include "QX_IngotsShopInterface.h"

#include "FunctionRequest.h"

void QX_IngotsShopInterface::onLoadingScene() {
    NSGameFunction::sendRequest(11013, 11014);
}
