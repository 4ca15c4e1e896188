#include "QX_FunctionAprCardInterface.h"

#include "FunctionRequest.h"

void QX_FunctionAprCardInterface::onLoadingScene() {
    NSGameFunction::sendRequest(11913, 11914);
}
