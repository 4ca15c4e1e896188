#include "QX_FunctionKingInterface.h"

#include "FunctionRequest.h"

void QX_FunctionKingInterface::onLoadingScene() {
    NSGameFunction::sendRequest(14020, 14021);
}
