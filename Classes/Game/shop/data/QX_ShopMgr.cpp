/*
 * Keeps the shop data in step with the server: it sends the requests, applies the replies and
 * answers what may still be bought. The constructor starts the reply registration and loads the
 * tables. Each reply then enters through onMsgRecv, which reads the message id and hands the same
 * buffer to one reader. Purchase counts live on the goods records, so the readers write there and
 * the limit checks read from there. A purchase is kept in purchase_ between sendshop_buy and
 * recvshop_buy, because the reader takes only a result byte from the reply. The berry shop's list
 * changes at run time, and its index entries must be taken out before the list and put back after
 * it.
 */
#include "QX_ShopMgr.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "QX_BaseHooks.h"
#include "QX_DEHelpers.h"
#include "QX_DEMgr.h"
#include "QX_GameInfo.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_MysterShopInfo.h"
#include "QX_Request.h"
#include "QX_ShopBoxTemplete.h"
#include "QX_ShopGoodsItem.h"
#include "QX_ShopGoodsReward.h"
#include "QX_ShopInfo.h"
#include "SocketResponse.h"

namespace {

// The cast is unchecked: the list must hold goods records and i must be below its count.
QX_ShopGoodsItem* goodsAt(kite::ObjectArray* list, unsigned int i) {
    return static_cast<QX_ShopGoodsItem*>(list->objectAtIndex(i));
}

// The limit rule of a goods item at a VIP level (a negative level skips the VIP test).
bool canBuyAt(const QX_ShopGoodsItem* goods, int vipLevel) {
    // A limit of 3 refuses level 2 and passes level 3; a vipLevel of -1 never gets as far as the
    // comparison.
    if (vipLevel >= 0 && goods->getVipLimit() > vipLevel) return false;
    if (goods->getBuyNum() == QX_ShopGoodsItem::kUnlimited) return true;
    // With a limit of 3, 2 bought passes and 3 bought is refused. A limit of 0 refuses from the
    // start, as 0 < 0 is false.
    return goods->getRealBuyNum() < goods->getBuyNum();
}

// A u32 of the wire in an int field: above INT_MAX it reads INT_MAX.
int wireInt(unsigned int v) { return v > static_cast<unsigned int>(INT_MAX) ? INT_MAX : static_cast<int>(v); }

}  // namespace

QX_ShopMgr::QX_ShopMgr()
    : boxes_(kite::ObjectArray::create()), goods_(kite::ObjectArray::create()), shops_(kite::ObjectArray::create()) {
    replies_.start();
    // The goods come before the shops because initShopData looks up every listed id in the
    // catalogue; with an empty catalogue each shop's list would end at its first id.
    if (!initShopGoods()) QX_LOG("initShopGoods failed.");
    // A failed table is only logged and the manager lives on. Without the shop file the berry shop
    // is not added either, and the berry replies are then logged and dropped.
    if (!initShopData()) QX_LOG("initShopData failed.");
    initShowCard();
}

QX_ShopMgr::~QX_ShopMgr() = default;

// ---- Requests

bool QX_ShopMgr::sendshop_encounter() {
    // Creating the manager first runs its constructor, so the reply registration is started before
    // the request goes out. The other static senders do the same.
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
    // The blocker goes up before the request is sent, so it already stands when the reply comes.
    QX_Message::sharedQX_Message()->showMessage(kBoxWaitSeconds);
    return QX_Request::send(kBoxItem, [&](QX_MsgBuffer& b) {
        b.writeU16(boxItemId);
        b.writeU8(count);
    });
}

bool QX_ShopMgr::sendshop_refresh() {
    getInstance();
    return QX_Request::send(kRefresh, [](QX_MsgBuffer& b) { b.writeU16(static_cast<unsigned short>(QX_MysterShopInfo::kShopId)); });
}

bool QX_ShopMgr::sendbox_shop(int boxId, signed char kind) {
    getInstance();
    return QX_Request::send(kBoxShop, [&](QX_MsgBuffer& b) {
        b.writeU32(static_cast<unsigned int>(boxId));
        // The signed kind travels as its raw byte: -1 goes out as 255.
        b.writeU8(static_cast<unsigned char>(kind));
    });
}

bool QX_ShopMgr::sendbox_get_spirit_equip_count() {
    getInstance();
    return QX_Request::send(kSpiritEquipCount);
}

void QX_ShopMgr::sendshop_buy(unsigned short shop, unsigned short goods, unsigned char count, unsigned char moneyType,
                              long long value) {
    // This overload tests the limit but not the VIP level; the server's refusal for that is result
    // 7. Goods absent from the shop are refused here with the same toast.
    if (!shopGoodsCanBuy(shop, goods)) {
        QX_Message::sharedQX_Message()->showMessage("购买次数已达到上限.");
        return;
    }
    QX_Message::sharedQX_Message()->showMessage("", kBuyWaitSeconds);
    QX_Request::send(kBuy, [&](QX_MsgBuffer& b) {
        b.writeU16(shop);
        b.writeU16(goods);
        b.writeU8(count);
    });
    // The whole record is replaced. recvshop_buy needs these fields to know which goods to count
    // and what to report.
    purchase_ = Purchase{shop, goods, count, moneyType, value};
}

// ---- Lookups

QX_ShopInfo* QX_ShopMgr::getShopInfoByID(unsigned short shop) const {
    auto it = shopById_.find(shop);
    return it != shopById_.end() ? it->second : nullptr;
}

QX_ShopGoodsItem* QX_ShopMgr::getShopGoodsItemByID(unsigned short goods) const {
    // The map is searched with find, so an unknown id adds no empty entry.
    auto it = goodsById_.find(goods);
    if (it != goodsById_.end()) return it->second;
    QX_LOG("can't find goods id: %u", static_cast<unsigned int>(goods));
    return nullptr;
}

QX_ShopGoodsItem* QX_ShopMgr::getShopGoodsItemInShop(unsigned short shop, unsigned short goods) const {
    auto it = goodsInShop_.find(goodsKey(shop, goods));
    if (it != goodsInShop_.end()) return it->second;
    QX_LOG("can't find Goods:%d in Shop:%d\n", static_cast<int>(goods), static_cast<int>(shop));
    return nullptr;
}

void QX_ShopMgr::updateShopGoodsRealNum(unsigned short shop, unsigned short goods, int n) {
    // Sets the total and does not add to it. Goods absent from the shop are logged by the lookup
    // and left out.
    if (QX_ShopGoodsItem* item = getShopGoodsItemInShop(shop, goods)) item->setRealBuyNum(n);
}

void QX_ShopMgr::autoAddShopGoodsRealNum(unsigned short shop, unsigned short goods) {
    if (QX_ShopGoodsItem* item = getShopGoodsItemInShop(shop, goods)) {
        const int n = item->getRealBuyNum();
        // The count stops at INT_MAX, since one more would overflow a signed int, which is
        // undefined.
        item->setRealBuyNum(n == INT_MAX ? n : n + 1);
    }
}

bool QX_ShopMgr::shopGoodsCanBuy(const QX_ShopGoodsItem* goods) const {
    if (goods == nullptr) return false;
    // The VIP level is read anew on each call, so a level gained during play counts at once.
    return canBuyAt(goods, QX_BaseHooks::roleVipLevel());
}

bool QX_ShopMgr::shopGoodsCanBuy(unsigned short shop, unsigned short goods) const {
    const QX_ShopGoodsItem* item = getShopGoodsItemInShop(shop, goods);
    // The -1 turns the VIP test off in canBuyAt.
    return item != nullptr && canBuyAt(item, -1);
}

int QX_ShopMgr::getShopCanBuyCount(int row) const {
    const std::string id = QX_GameInfo::GetConfigValue(kShopRowsFile, static_cast<unsigned short>(row), "shopid");
    if (id.empty()) return 0;
    // Text without digits gives 0 and so looks for shop 0; the cast keeps the low 16 bits of
    // larger numbers.
    QX_ShopInfo* shop = getShopInfoByID(static_cast<unsigned short>(std::strtol(id.c_str(), nullptr, 10)));
    if (shop == nullptr) return 0;
    // Read once before the loop, so every goods item of the shop is judged at the same level.
    const int vip = QX_BaseHooks::roleVipLevel();
    int n = 0;
    kite::ObjectArray* goods = shop->getGoods();
    for (unsigned int i = 0, count = goods->count(); i < count; ++i)
        if (canBuyAt(goodsAt(goods, i), vip)) ++n;
    return n;
}

QX_ShopBoxTemplete* QX_ShopMgr::getFirstBox() const {
    return boxes_->count() ? static_cast<QX_ShopBoxTemplete*>(boxes_->objectAtIndex(0)) : nullptr;
}

QX_MysterShopInfo* QX_ShopMgr::berryShop() const {
    // The dynamic cast gives null when the first shop indexed under this id is a plain
    // QX_ShopInfo, so callers must check for null even when a shop of that id exists.
    return dynamic_cast<QX_MysterShopInfo*>(getShopInfoByID(static_cast<unsigned short>(QX_MysterShopInfo::kShopId)));
}

void QX_ShopMgr::indexShopGoods(QX_ShopInfo* shop) {
    auto first = shopById_.find(shop->getShopID());
    if (first == shopById_.end() || first->second != shop) return;  // a later shop of the same id is never found
    kite::ObjectArray* goods = shop->getGoods();
    for (unsigned int i = 0, n = goods->count(); i < n; ++i) {
        QX_ShopGoodsItem* item = goodsAt(goods, i);
        // emplace leaves an existing key alone: goods listed twice in one shop keep their first
        // entry.
        goodsInShop_.emplace(goodsKey(shop->getShopID(), item->getGoodsID()), item);
    }
}

// Must run while the list still holds the old goods, because the keys to erase are built from it.
// After the list is emptied there would be nothing to go by, and the old goods would still be
// found in the shop.
void QX_ShopMgr::unindexShopGoods(QX_ShopInfo* shop) {
    auto first = shopById_.find(shop->getShopID());
    // Only the shop that owns the index entries may remove them; a later shop of the same id would
    // otherwise erase those of the first.
    if (first == shopById_.end() || first->second != shop) return;
    kite::ObjectArray* goods = shop->getGoods();
    for (unsigned int i = 0, n = goods->count(); i < n; ++i)
        goodsInShop_.erase(goodsKey(shop->getShopID(), goodsAt(goods, i)->getGoodsID()));
}

const char* QX_ShopMgr::currencyName(unsigned char moneyType) {
    switch (moneyType) {
        case 1: return "宝石";
        case 2: return "金币";
        case 3: return "浆果";
        default: return "未知";
    }
}

const char* QX_ShopMgr::buyResultText(unsigned char result) {
    // Result 1 is success and recvshop_buy handles it before asking for a text; 0 and values above
    // 9 get the default.
    switch (result) {
        case 2: return "宝石不足";
        case 3: return "金币不足";
        case 4: return "浆果不足";
        case 5: return "积分不足";
        case 6: return "其他货币不足";
        case 7: return "VIP等级不足";
        case 8: return "购买次数超过上限";
        case 9: return "你不拥有此商店, 不能购买";
        default: return "未知错误";
    }
}

// ---- Replies

void QX_ShopMgr::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    if (!b->readReplyId(id)) {
        QX_LOG("QX_ShopMgr::onMsgRecv: a reply without a message id");
        return;
    }
    // The two berry messages share one reader: 10711 starts with an entry count and has its set
    // size checked, while the push holds a single entry without a count. 10721 carries a result
    // byte first, so it goes through recvshop_refresh.
    switch (id) {
        case 10702: recvshop_buy_num(b); break;
        case 10705: recvshop_buy(b); break;
        case 10711: readBerryEntries(b, true, true); break;
        case 10721: recvshop_refresh(b); break;
        case kBerryPush: readBerryEntries(b, false, false); break;
        case 12008: recvbox_shop_info(b); break;
        case 12012: recvbox_spirit_equip_count(b); break;
        default: QX_LOG("QX_ShopMgr::onMsgRecv: %u is not a shop reply", static_cast<unsigned int>(id)); break;
    }
}

void QX_ShopMgr::recvshop_buy_num(QX_MsgBuffer* b) {
    unsigned short n = 0;
    if (!b->readU16(&n)) {
        QX_LOG("QX_ShopMgr: purchase counts without a count");
        return;
    }
    for (unsigned int i = 0; i < n; ++i) {
        unsigned short shop = 0, goods = 0, bought = 0;
        // The three reads are joined so that a triple cut in the middle changes nothing; the
        // triples before it stay applied.
        if (!b->readU16(&shop) || !b->readU16(&goods) || !b->readU16(&bought)) {
            QX_LOG("QX_ShopMgr: purchase counts end after %u of %u", i, static_cast<unsigned int>(n));
            return;
        }
        // An unknown pair is logged by the lookup and the loop goes on. Goods the reply does not
        // name keep their old count.
        updateShopGoodsRealNum(shop, goods, bought);
    }
}

void QX_ShopMgr::recvshop_buy(QX_MsgBuffer* b) {
    // Clears the waiting indicator first; done later, it would also take away the result toast
    // shown below.
    QX_Message::sharedQX_Message()->removeALLMessage();
    // The copy is taken before shop and goods are cleared. Clearing ahead of the result read means
    // that each way out, a cut reply or a refusal included, leaves no purchase marked as in
    // flight.
    const Purchase kept = purchase_;
    purchase_.shop = 0;
    purchase_.goods = 0;
    unsigned char result = 0;
    if (!b->readU8(&result)) {
        QX_LOG("QX_ShopMgr: a purchase reply without its result");
        return;
    }
    if (result != 1) {
        QX_Message::sharedQX_Message()->showMessage(buyResultText(result));
        return;
    }
    autoAddShopGoodsRealNum(kept.shop, kept.goods);
    QX_Message::sharedQX_Message()->showMessage("购买成功");
    QX_ShopGoodsItem* item = getShopGoodsItemInShop(kept.shop, kept.goods);
    QX_ShopGoodsReward* reward = item != nullptr ? item->firstReward() : nullptr;
    // The analytics report describes the first reward, so goods without one are counted and
    // toasted but not reported.
    if (reward == nullptr) return;
    char reason[48];
    // The shop id has at most five digits, so the UTF-8 text needs 20 bytes with its end mark and
    // fits the 48.
    std::snprintf(reason, sizeof reason, "商店(%d)购买", static_cast<int>(kept.shop));
    vqBuyItem(reward->getRewardType(), static_cast<int>(reward->getRewardValue()), kept.count,
              QX_DEMgr::clampAmount(kept.value), currencyName(kept.moneyType), reason);
}

void QX_ShopMgr::readBerryEntries(QX_MsgBuffer* b, bool counted, bool checkEight) {
    // Starts at 1 so that the push, which has no count, runs the loop once.
    unsigned short n = 1;
    if (counted && !b->readU16(&n)) {
        QX_LOG("QX_ShopMgr: berry goods without a count");
        return;
    }
    for (unsigned int e = 0; e < n; ++e) {
        // Every entry fills this one shop; shopId is read below only to get past it. With several
        // entries each set replaces the one before, so the last stands.
        QX_MysterShopInfo* shop = berryShop();
        if (shop == nullptr) {
            QX_LOG("QX_ShopMgr: no berry shop %d: its goods are not read", QX_MysterShopInfo::kShopId);
            return;
        }
        unsigned short shopId = 0, m = 0;
        unsigned int refresh = 0;
        // The entry's header is read whole before the shop is touched, so a cut header leaves the
        // set already shown in place.
        if (!b->readU16(&shopId) || !b->readU32(&refresh) || !b->readU16(&m)) {
            QX_LOG("QX_ShopMgr: berry goods end after %u of %u entries", e, static_cast<unsigned int>(n));
            return;
        }
        shop->setRefreshsec(refresh);
        // Comes before the list is emptied, as the keys are taken from it. Emptying the list does
        // not destroy the records, which the catalogue also retains.
        unindexShopGoods(shop);
        shop->getGoods()->removeAllObjects();
        // Only a log line: a set of another size is still read in full.
        if (checkEight && m != 8) QX_LOG("[错误:] 宝石商店物品数量只能是8个");
        for (unsigned int i = 0; i < m; ++i) {
            unsigned short id = 0;
            if (!b->readU16(&id)) {
                QX_LOG("QX_ShopMgr: berry goods end after %u of %u ids", i, static_cast<unsigned int>(m));
                // The ids read before the cut are in the list already; indexing them keeps list
                // and lookups in agreement.
                indexShopGoods(shop);
                return;
            }
            QX_ShopGoodsItem* item = getShopGoodsItemByID(id);
            // An unknown id is passed over and the next is still read, unlike in the shop table,
            // where it ends the list.
            if (item == nullptr) continue;
            item->setGoodsID(id);
            // Goods that come back in a new set can be bought once more, whatever was bought
            // before.
            item->setRealBuyNum(0);
            item->setBuyNum(1);
            shop->getGoods()->addObject(item);
        }
        indexShopGoods(shop);
    }
}

void QX_ShopMgr::recvshop_refresh(QX_MsgBuffer* b) {
    QX_Message::sharedQX_Message()->removeALLMessage();
    unsigned char result = 0;
    if (!b->readU8(&result)) {
        QX_LOG("QX_ShopMgr: a refresh reply without its result");
        return;
    }
    // Only result 1 is followed by goods; the last argument leaves out the size check made for
    // 10711.
    if (result == 1) readBerryEntries(b, true, false);
    else QX_Message::sharedQX_Message()->showMessage(result == 2 ? "宝石不足" : "未知错误");
}

void QX_ShopMgr::recvbox_shop_info(QX_MsgBuffer* b) {
    unsigned short n = 0;
    if (!b->readU16(&n)) {
        QX_LOG("QX_ShopMgr: box shop without a count");
        return;
    }
    // Emptied only once the count was read, so a reply without one keeps the old boxes. After a
    // later cut the new boxes read so far remain and the old ones are gone.
    boxes_->removeAllObjects();
    for (unsigned int i = 0; i < n; ++i) {
        unsigned short id = 0;
        unsigned int cost1 = 0, cost10 = 0, discount = 0, end = 0;
        unsigned char open = 0;
        // The reads stop at the first failure, and a box is made only when all six fields were
        // there.
        if (!b->readU16(&id) || !b->readU32(&cost1) || !b->readU32(&cost10) || !b->readU8(&open) ||
            !b->readU32(&discount) || !b->readU32(&end)) {
            QX_LOG("QX_ShopMgr: box shop ends after %u of %u boxes", i, static_cast<unsigned int>(n));
            return;
        }
        // Boxes are made new for each reply, so their spirit equipment fields are 0 until the next
        // 12012 reply fills them.
        QX_ShopBoxTemplete* box = QX_ShopBoxTemplete::create();
        box->setID(id);
        // For example, 4000000000 on the wire becomes 2147483647 instead of a negative price.
        box->setCost1(wireInt(cost1));
        box->setCost10(wireInt(cost10));
        box->setisOpenActivity(open != 0);
        box->setDiscount(wireInt(discount));
        box->setEndtime(wireInt(end));
        boxes_->addObject(box);
    }
    // This value follows the last box, so it is reached only when every box was read. If it is
    // missing, the earlier time is kept.
    unsigned int critic = 0;
    if (b->readU32(&critic)) petCriticTime_ = critic;
    else QX_LOG("QX_ShopMgr: box shop without the pet critic time");
}

void QX_ShopMgr::recvbox_spirit_equip_count(QX_MsgBuffer* b) {
    // The counts belong to the first box, so they are dropped when no box reply has filled the
    // list yet.
    QX_ShopBoxTemplete* box = getFirstBox();
    if (box == nullptr) return;
    unsigned int v[6] = {};
    // All six values are read before the first is stored, so a cut reply leaves the box as it was.
    for (unsigned int& x : v) {
        if (!b->readU32(&x)) {
            QX_LOG("QX_ShopMgr: spirit equipment counts cut short");
            return;
        }
    }
    // Only the first, third and fourth values are kept; the others are read to check that the
    // reply is whole.
    box->setNeedCallTimes(wireInt(v[0]));
    box->setItemID(wireInt(v[2]));
    box->setItemCount(wireInt(v[3]));
}
