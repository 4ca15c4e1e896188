// Reply rows of the shops: the shop manager's seven replies, on an empty
// manager and on a filled one (a catalogue of ten goods with rewards, a shop
// listing five of them, the berry shop, a purchase in flight and two boxes);
// the shop window's badge (10705, 10113) and a goods cell (10705).
#include "QX_FunctionMgr.h"
#include "QX_IngotsShopInterface.h"
#include "QX_LayerShopMain.h"
#include "QX_MysterShopInfo.h"
#include "QX_RoleData.h"
#include "QX_ShopBoxTemplete.h"
#include "QX_ShopGoodsItem.h"
#include "QX_ShopGoodsReward.h"
#include "QX_ShopInfo.h"
#include "QX_ShopIngots.h"
#include "QX_ShopMgr.h"
#include "QX_ShopPay.h"
#include "QX_ShopPoints.h"
#include "QX_ShopSubItem.h"
#include "ReplyTable.h"
#include "kite/scene/Scene.h"

namespace {

void manager(replyfuzz::Context&) { QX_ShopMgr::getInstance(); }  // registers its seven ids

QX_ShopMgr* filledManager(replyfuzz::Context&) {
    QX_ShopMgr* mgr = QX_ShopMgr::getInstance();
    QX_ShopInfo* shop = QX_ShopInfo::create();
    shop->setShopID(1);
    for (unsigned short id = 1; id <= 10; ++id) {
        QX_ShopGoodsItem* goods = QX_ShopGoodsItem::create();
        goods->setGoodsID(id);
        goods->setBuyNum(id % 2 ? -1 : 5);
        goods->setPrice(100 * id);
        goods->setCoinType(static_cast<unsigned char>(id % 4));
        QX_ShopGoodsReward* reward = QX_ShopGoodsReward::create();
        reward->setRewardType(static_cast<unsigned char>(id % 3));
        reward->setRewardValue(21001);
        goods->getRewards()->addObject(reward);
        mgr->addGoods(goods);
        if (id <= 5) shop->getGoods()->addObject(goods);
    }
    mgr->addShop(shop);
    mgr->addShop(QX_MysterShopInfo::create());
    mgr->sendshop_buy(1, 1, 30, 1, 3000);
    return mgr;
}

}  // namespace

QX_REPLY_FUZZ_ROW(10702, "shop manager", manager);
QX_REPLY_FUZZ_ROW(10705, "shop manager", manager);
QX_REPLY_FUZZ_ROW(10711, "shop manager", manager);
QX_REPLY_FUZZ_ROW(10721, "shop manager", manager);
QX_REPLY_FUZZ_ROW(10730, "shop manager", manager);
QX_REPLY_FUZZ_ROW(12008, "shop manager", manager);
QX_REPLY_FUZZ_ROW(12012, "shop manager", manager);
QX_REPLY_FUZZ_ROW(10702, "filled shop manager", [](replyfuzz::Context& c) { filledManager(c); });
QX_REPLY_FUZZ_ROW(10705, "filled shop manager", [](replyfuzz::Context& c) { filledManager(c); });
QX_REPLY_FUZZ_ROW(10711, "filled shop manager", [](replyfuzz::Context& c) { filledManager(c); });
QX_REPLY_FUZZ_ROW(10721, "filled shop manager", [](replyfuzz::Context& c) { filledManager(c); });
QX_REPLY_FUZZ_ROW(10730, "filled shop manager", [](replyfuzz::Context& c) { filledManager(c); });
QX_REPLY_FUZZ_ROW(12008, "filled shop manager", [](replyfuzz::Context& c) { filledManager(c); });
QX_REPLY_FUZZ_ROW(12012, "filled shop manager", [](replyfuzz::Context& c) {
    QX_ShopMgr* mgr = filledManager(c);
    mgr->getBoxes()->addObject(QX_ShopBoxTemplete::create());
});
QX_REPLY_FUZZ_ROW(10705, "shop window's badge", [](replyfuzz::Context& c) {
    filledManager(c);
    c.scene()->addChild(c.hold(QX_LayerShopMain::create()));
});
QX_REPLY_FUZZ_ROW(10113, "shop window's badge", [](replyfuzz::Context& c) {
    QX_RoleData::getInstance();
    filledManager(c);
    c.scene()->addChild(c.hold(QX_LayerShopMain::create()));
});
QX_REPLY_FUZZ_ROW(10705, "goods cell", [](replyfuzz::Context& c) {
    QX_ShopMgr* mgr = filledManager(c);
    c.scene()->addChild(c.hold(QX_ShopSubItem::create(1, mgr->getShopGoodsItemByID(2), 0, false)));
});

// ---- The recharge page, the friendly and gift pages and the VIP daily gift:
// the recharge page (10131, 11965, 10111, over the player record and the
// registry with the pay shop), the pay shop (11965), both goods pages (10705),
// the gift shop (11014, 11016) and its page over it, and the gift entrance
// (10705, 10113).
namespace {

void registry(replyfuzz::Context& c) {
    QX_RoleData::getInstance();
    filledManager(c);
    QX_FunctionMgr::getInstance();
}

void payPage(replyfuzz::Context& c) {
    registry(c);
    c.scene()->addChild(c.hold(QX_ShopPay::create()));
}

void giftPage(replyfuzz::Context& c) {
    registry(c);
    c.scene()->addChild(c.hold(QX_ShopIngots::create()));
}

void giftEntrance(replyfuzz::Context& c) {
    registry(c);
    QX_IngotsShopInterface* gift = QX_IngotsShopInterface::current();
    if (gift == nullptr) return;
    if (NSGameFunction::CCFunctionWnd* entry = gift->createEntryDialog()) c.scene()->addChild(c.hold(entry));
}

}  // namespace

QX_REPLY_FUZZ_ROW(10131, "recharge page", payPage);
QX_REPLY_FUZZ_ROW(11965, "recharge page", payPage);
QX_REPLY_FUZZ_ROW(10111, "recharge page", payPage);
QX_REPLY_FUZZ_ROW(11965, "pay shop", registry);
QX_REPLY_FUZZ_ROW(10705, "friendly page", [](replyfuzz::Context& c) {
    registry(c);
    c.scene()->addChild(c.hold(QX_ShopPoints::create()));
});
QX_REPLY_FUZZ_ROW(10705, "gift page", giftPage);
QX_REPLY_FUZZ_ROW(11014, "gift shop", registry);
QX_REPLY_FUZZ_ROW(11016, "gift shop", registry);
QX_REPLY_FUZZ_ROW(11014, "gift page", giftPage);
QX_REPLY_FUZZ_ROW(11016, "gift page", giftPage);
QX_REPLY_FUZZ_ROW(10705, "gift entrance", giftEntrance);
QX_REPLY_FUZZ_ROW(10113, "gift entrance", giftEntrance);
