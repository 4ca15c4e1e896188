/*
 * Queues three independent requests and passes on each queueing result; getInstance() is called
 * for its effect, not its value.
 */
#include "QX_ShopMgr.h"

#include "FunctionRequest.h"

bool QX_ShopMgr::sendshop_encounter() {
    getInstance();
    return NSGameFunction::sendRequest(10710, 10711);
}

bool QX_ShopMgr::sendshop_buy_num() {
    getInstance();
    return NSGameFunction::sendRequest(10701, 10702);
}

bool QX_ShopMgr::sendbox_shop_info() {
    getInstance();
    return NSGameFunction::sendRequest(12007, 12008);
}
