/*
 * Sends request 14101, paired with 14102, from onLoadingScene.
 */
#include "QX_FunctionTrainerRoad.h"

#include "FunctionRequest.h"

void QX_FunctionTrainerRoad::onLoadingScene() {
    NSGameFunction::sendRequest(14101, 14102);
}
