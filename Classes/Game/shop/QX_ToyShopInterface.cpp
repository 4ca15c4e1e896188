#include "QX_ToyShopInterface.h"

#include "FunctionRequest.h"

void QX_ToyShopInterface::onLoadingScene() {
    NSGameFunction::sendRequest(11101, 11102);
}
