/*
 * Sends 10801 for reply 10802, making the singleton first.
 */
#include "QX_DataPVPMgr.h"

#include "FunctionRequest.h"

bool QX_DataPVPMgr::sendpvp_get_list() {
    getInstance();
    return NSGameFunction::sendRequest(10801, 10802);
}
