#include "QX_PayShopInterface.h"

#include "FunctionRequest.h"

void QX_PayShopInterface::onLoadingScene() {
    NSGameFunction::sendRequest(11964, 11965);
}
