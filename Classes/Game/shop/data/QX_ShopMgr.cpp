#include "QX_ShopMgr.h"

#include "QX_Message.h"
#include "QX_MsgBuffer.h"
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

bool QX_ShopMgr::sendbox_item(unsigned short boxItemId, unsigned char count) {
    getInstance();
    QX_Message::sharedQX_Message()->showMessage("", kBoxWaitSeconds);
    return QX_Request::send(kBoxItem, [&](QX_MsgBuffer& b) {
        b.writeU16(boxItemId);
        b.writeU8(count);
    });
}
