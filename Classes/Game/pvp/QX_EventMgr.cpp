#include "QX_EventMgr.h"
#include "FunctionRequest.h"

#include "kite/base/Singletons.h"

void QX_EventMgr::saveEvent() {}

bool QX_EventMgr::sendworldboss_open_time() {
    getInstence();
    return NSGameFunction::sendRequest(12450, 12451);
}
