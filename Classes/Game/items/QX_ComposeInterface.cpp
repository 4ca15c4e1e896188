#include "QX_ComposeInterface.h"

#include "FunctionRequest.h"

void QX_ComposeInterface::onLoadingScene() {
    NSGameFunction::sendRequest(13207, 13208);
}
