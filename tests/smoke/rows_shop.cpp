// Smoke rows of the shops: the shop window by each of its create forms, the
// goods cells of each kind, the quantity box, the page base, the goods and
// recharge pages and the VIP daily gift.
#include "LoopbackGameServer.h"
#include "QX_FirstPayTemplete.h"
#include "QX_FunctionMgr.h"
#include "QX_IngotsShopInterface.h"
#include "QX_LayerBuyNumberInput.h"
#include "QX_LayerRefreshShop.h"
#include "QX_LayerShopMain.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeVipDailyReward.h"
#include "QX_PayTemplete.h"
#include "QX_RoleData.h"
#include "QX_ShopGoodsItem.h"
#include "QX_ShopIngots.h"
#include "QX_ShopMgr.h"
#include "QX_ShopMystery.h"
#include "QX_ShopPageBase.h"
#include "QX_ShopPay.h"
#include "QX_ShopPoints.h"
#include "QX_ShopSubItem.h"
#include "QX_VIPShopSubItem.h"
#include "SmokeTable.h"
#include "SocketResponse.h"
#include "kite/scene/Scene.h"

namespace {

// The shop tables of the fixtures, read by a manager made now.
QX_ShopMgr* shops(smoke::Context& c) {
    for (const char* table : {"config/shop/goods.xml", "config/shop/shop.xml", "config/ShowCard.xml",
                              "config/description/config.xml", "config/description/shop_ID.xml",
                              "config/description/currency.xml", "config/description/popup_message.xml",
                              "config/item/item.xml", "config/card.xml"})
        c.useFixture(table);
    QX_ShopMgr::destroyInstance();
    return QX_ShopMgr::getInstance();
}

// The player record at a level, as its level push (10107) sets it.
void roleLevel(unsigned short level) {
    kite::RefPtr<SocketResponse> r = kite::RefPtr<SocketResponse>::adopt(new SocketResponse());
    for (unsigned char byte : LoopbackGameServer::message(10107, [&](QX_MsgBuffer& b) { b.writeU16(level); }))
        r->getMsgBuffer()->writeU8(byte);
    r->getMsgBuffer()->setReadPos(0);
    QX_RoleData::getInstance()->onMsgRecv(nullptr, r.get());
}

// The window on a page, the registry made from the feature table first.
kite::Node* shopOn(smoke::Context& c, QX_LayerShopMain* (*make)()) {
    shops(c);
    c.useFixture("config/functions.xml");
    QX_FunctionMgr::getInstance();
    return make();
}

QX_ShopSubItem* cell(smoke::Context& c, unsigned short goods, int coinLayout) {
    QX_ShopGoodsItem* item = shops(c)->getShopGoodsItemByID(goods);
    return QX_ShopSubItem::create(1, item, coinLayout, false);
}

}  // namespace

QX_SMOKE_WINDOW(QX_LayerShopMain, "", [](smoke::Context& c) -> kite::Node* {
    shops(c);
    return QX_LayerShopMain::create();
}).scene(smoke::homeScene);
QX_SMOKE_WINDOW(QX_LayerShopMain, "refresh shop", [](smoke::Context& c) {
    return shopOn(c, &QX_LayerShopMain::createRefreshShop);
}).scene(smoke::homeScene).hidden({"onRefreshShopClicked"});  // the current tab is disabled
QX_SMOKE_WINDOW(QX_LayerShopMain, "item shop", [](smoke::Context& c) {
    return shopOn(c, &QX_LayerShopMain::createItemShop);
}).scene(smoke::homeScene);
QX_SMOKE_WINDOW(QX_LayerShopMain, "gift shop", [](smoke::Context& c) {
    return shopOn(c, &QX_LayerShopMain::createVipShop);
}).scene(smoke::homeScene);
QX_SMOKE_WINDOW(QX_LayerShopMain, "pay shop", [](smoke::Context& c) {
    return shopOn(c, &QX_LayerShopMain::createPayShop);
}).scene(smoke::homeScene);
QX_SMOKE_WINDOW(QX_LayerShopMain, "berry shop at level 15", [](smoke::Context& c) {
    roleLevel(15);
    return shopOn(c, &QX_LayerShopMain::createBerryShop);
}).scene(smoke::homeScene);
QX_SMOKE_WINDOW(QX_LayerShopMain, "berry tab refused at level 14", [](smoke::Context& c) {
    roleLevel(14);
    return shopOn(c, &QX_LayerShopMain::createBerryShop);
}).scene(smoke::homeScene);

// Buy-ten shows for item type 24 only.
QX_SMOKE_WINDOW(QX_ShopSubItem, "gold layout", [](smoke::Context& c) -> kite::Node* {
    return cell(c, 1, 0);
}).hidden({"clickbuy10"});
QX_SMOKE_WINDOW(QX_ShopSubItem, "coin layout", [](smoke::Context& c) -> kite::Node* {
    return cell(c, 2, 1);
}).hidden({"clickbuy10"});
QX_SMOKE_WINDOW(QX_ShopSubItem, "item of type 24", [](smoke::Context& c) -> kite::Node* { return cell(c, 7, 0); });
QX_SMOKE_WINDOW(QX_ShopSubItem, "pet", [](smoke::Context& c) -> kite::Node* { return cell(c, 4, 0); });
QX_SMOKE_WINDOW(QX_ShopSubItem, "no goods", [](smoke::Context& c) -> kite::Node* {
    shops(c);
    return QX_ShopSubItem::create(0, nullptr, 0, false);
});
QX_SMOKE_WINDOW(QX_VIPShopSubItem, "", [](smoke::Context& c) -> kite::Node* {
    return QX_VIPShopSubItem::create(3, shops(c)->getShopGoodsItemByID(7), 0, false);
});
QX_SMOKE_WINDOW(QX_LayerBuyNumberInput, "", [](smoke::Context& c) -> kite::Node* {
    return QX_LayerBuyNumberInput::create(c.hold(cell(c, 7, 0)));
});
QX_SMOKE_WINDOW(QX_ShopPageBase, "a bare page", [](smoke::Context& c) -> kite::Node* {
    shops(c);
    return QX_ShopPageBase::create();
});

// ---- The recharge page (with the gift and without), the friendly and gift
// pages (the gift page in the hub and alone as the gift shop's window, with a
// daily gift) and the daily gift node.
namespace {

// Three pay templates (the second with an open extra) and five first-pay rewards.
void payList(int goldPaid) {
    QX_RoleData* role = QX_RoleData::getInstance();
    role->setGoldPay(goldPaid);
    role->getPayTempleteArray()->removeAllObjects();
    role->getFirstPayArray()->removeAllObjects();
    for (int i = 0; i < 3; ++i) {
        kite::RefPtr<QX_PayTemplete> pay = kite::RefPtr<QX_PayTemplete>::adopt(new QX_PayTemplete());
        pay->setID(2001 + i);
        pay->setGold(60 * (i + 1));
        pay->setPrice(6 * (i + 1));
        pay->setExtreward(i == 1 ? 30 : 0);
        role->getPayTempleteArray()->addObject(pay.get());
    }
    for (int k = 0; k < 5; ++k) {
        kite::RefPtr<QX_FirstPayTemplete> reward = kite::RefPtr<QX_FirstPayTemplete>::adopt(new QX_FirstPayTemplete());
        reward->setID(k % 2 ? 1001 : 21001);
        reward->setNum(k + 1);
        reward->setType(k % 2 ? 0 : 1);
        role->getFirstPayArray()->addObject(reward.get());
    }
}

// The registry with the gift shop, its daily gift read from an 11014 of two items.
QX_IngotsShopInterface* giftShop(smoke::Context& c) {
    shops(c);
    c.useFixture("config/functions.xml");
    QX_FunctionMgr::getInstance();
    QX_IngotsShopInterface* gift = QX_IngotsShopInterface::current();
    if (gift == nullptr) return nullptr;
    QX_MsgBuffer b;
    b.writeU8(0);
    b.writeU16(2);
    b.writeU16(21001);
    b.writeU32(3);
    b.writeU16(10001);
    b.writeU32(1);
    b.writeU16(0);
    b.setReadPos(0);
    gift->onMsgDeliver(QX_IngotsShopInterface::kIngotsShopInfo.replyId, &b);
    return gift;
}

}  // namespace

QX_SMOKE_WINDOW(QX_ShopPay, "nothing paid: the gift row", [](smoke::Context& c) -> kite::Node* {
    shops(c);
    payList(0);
    return QX_ShopPay::create();
});
QX_SMOKE_WINDOW(QX_ShopPay, "paid", [](smoke::Context& c) -> kite::Node* {
    shops(c);
    payList(600);
    return QX_ShopPay::create();
}).hidden({"onDetailClicked"});  // no gift row
QX_SMOKE_WINDOW(QX_ShopPoints, "", [](smoke::Context& c) -> kite::Node* {
    shops(c);
    return QX_ShopPoints::create();
});
QX_SMOKE_WINDOW(QX_ShopIngots, "alone, the gift shop's window", [](smoke::Context& c) -> kite::Node* {
    QX_IngotsShopInterface* gift = giftShop(c);
    return gift != nullptr ? gift->createFunctionDialog() : nullptr;
});
QX_SMOKE_WINDOW(QX_ShopIngots, "in the shop window", [](smoke::Context& c) -> kite::Node* {
    giftShop(c);
    QX_LayerShopMain* shop = QX_LayerShopMain::createVipShop();
    if (shop == nullptr) return nullptr;
    c.scene()->addChild(shop);
    return shop->getPageWindow();
}).scene(smoke::homeScene);
QX_SMOKE_WINDOW(QX_NodeVipDailyReward, "", [](smoke::Context& c) -> kite::Node* {
    QX_NodeVipDailyReward* node = QX_NodeVipDailyReward::create();
    QX_IngotsShopInterface* gift = giftShop(c);
    if (node != nullptr && gift != nullptr) node->setMailReward(gift->getMailReward());
    return node;
});
QX_SMOKE_WINDOW(QX_ShopMystery, "", [](smoke::Context&) -> kite::Node* { return QX_ShopMystery::create(); });
QX_SMOKE_WINDOW(QX_LayerRefreshShop, "", [](smoke::Context&) -> kite::Node* { return QX_LayerRefreshShop::create(); });
