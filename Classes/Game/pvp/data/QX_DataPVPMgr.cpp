#include "QX_DataPVPMgr.h"


bool QX_DataPVPMgr::sendpvp_get_list() {
    getInstance();
    return QX_Request::send(kArenaList);
}
