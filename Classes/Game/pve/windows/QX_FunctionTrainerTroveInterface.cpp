/*
 * Sends the trove information request when the loading step runs.
 */
#include "QX_FunctionTrainerTroveInterface.h"

#include "QX_Request.h"

void QX_FunctionTrainerTroveInterface::onLoadingScene() {
    QX_Request::send(kTroveInfo);
}
