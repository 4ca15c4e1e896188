#include "QX_ShopMgr.h"

#include "QX_Request.h"

bool QX_ShopMgr::sendshop_encounter() {
    getInstance();
    return QX_Request::send(kEncounter);
}

bool QX_ShopMgr::sendshop_buy_num() {
    getInstance();
    return QX_Request::send(kBuyNum);
}

bool QX_ShopMgr::sendbox_shop_info() {
    getInstance();
    return QX_Request::send(kBoxShopInfo);
}
