#include "QX_FunctionBudokanInterface.h"

#include "FunctionRequest.h"

void QX_FunctionBudokanInterface::onLoadingScene() {
    NSGameFunction::sendRequest(11301, 11302);
}
