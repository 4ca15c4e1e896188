#include "QX_AbsolvedInterface.h"

#include "FunctionRequest.h"

void QX_AbsolvedInterface::onLoadingScene() {
    NSGameFunction::sendRequest(10201, 10202);
}
