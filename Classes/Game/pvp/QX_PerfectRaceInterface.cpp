/*
 * Sends two independent requests while loading; neither result is checked.
 */
#include "QX_PerfectRaceInterface.h"

#include "FunctionRequest.h"

void QX_PerfectRaceInterface::onLoadingScene() {
    NSGameFunction::sendRequest(13421, 13422);
    NSGameFunction::sendRequest(13412, 13413);
}
