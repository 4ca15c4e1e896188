/*
 * Queues the race's two first requests at loading, info before rank.
 */
#include "QX_PerfectRaceInterface.h"

void QX_PerfectRaceInterface::onLoadingScene() {
    QX_Request::send(kRaceInfo);
    QX_Request::send(kRaceRank);
}
