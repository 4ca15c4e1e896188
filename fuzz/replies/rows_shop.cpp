// Reply rows of the shops: the shop manager's seven replies, on an empty
// manager and on a filled one (a catalogue of ten goods with rewards, a shop
// listing five of them, the berry shop, a purchase in flight and two boxes);
// the shop window's badge (10705, 10113) and a goods cell (10705).
#include "QX_LayerShopMain.h"
#include "QX_MysterShopInfo.h"
#include "QX_RoleData.h"
#include "QX_ShopBoxTemplete.h"
#include "QX_ShopGoodsItem.h"
#include "QX_ShopGoodsReward.h"
#include "QX_ShopInfo.h"
#include "QX_ShopMgr.h"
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
