#include "QX_EventMgr.h"

void QX_EventMgr::saveEvent() {}

bool QX_EventMgr::sendworldboss_open_time() {
    getInstence();
    return QX_Request::send(kBossOpenTime);
}
