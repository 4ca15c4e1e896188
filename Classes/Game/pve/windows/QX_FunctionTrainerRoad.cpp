/*
 * Sends the road information request when the loading step runs.
 */
#include "QX_FunctionTrainerRoad.h"

#include "QX_Request.h"

void QX_FunctionTrainerRoad::onLoadingScene() {
    QX_Request::send(kRoadInfo);
}
