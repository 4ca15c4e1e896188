#include "QX_EventMgr.h"

#include "kite/base/Singletons.h"

void QX_EventMgr::saveEvent() {}
