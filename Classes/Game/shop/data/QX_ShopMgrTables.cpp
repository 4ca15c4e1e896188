// The shop manager's tables: the goods catalogue, the shops and the showcase
// cards, read by the attribute cursor's fixed order.
#include "QX_ShopMgr.h"

#include <climits>
#include <libxml/tree.h>
#include <memory>
#include <string>

#include "QX_AttributeCursor.h"
#include "QX_Log.h"
#include "QX_MysterShopInfo.h"
#include "QX_ShopGoodsItem.h"
#include "QX_ShopGoodsReward.h"
#include "QX_ShopInfo.h"
#include "QX_XmlReader.h"

namespace {

// Lets the unique_ptr below free the document on each return path. The nodes belong to the
// document, so values must be copied out of them before it goes.
struct DocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
typedef std::unique_ptr<xmlDoc, DocFree> Doc;

// Text such as the white space between tags, and comments, are siblings of the elements in
// libxml2's tree and must be passed over.
bool isElement(const xmlNode* n) { return n->type == XML_ELEMENT_NODE; }

// An int field saturates; the narrow fields keep the low bits (the casts).
int toInt(long long v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v); }
// Clamps where a plain cast would wrap: -5 gives 0 and 5000000000 gives 4294967295.
unsigned int toU32(long long v) { return v < 0 ? 0u : v > 0xFFFFFFFFLL ? 0xFFFFFFFFu : static_cast<unsigned int>(v); }

// Offers the next name of the order; true with the value when taken.
bool next(QX_AttributeCursor& c, const char* name, std::string& text) { return c.take(name, text); }
long long num(const std::string& text) { return QX_AttributeCursor::number(text); }

// The calls must stay in the table's attribute order. A field whose attribute is not taken keeps
// the record's default of 0.
QX_ShopGoodsReward* readReward(const xmlNode* node) {
    QX_AttributeCursor c(node);
    std::string v;
    QX_ShopGoodsReward* reward = QX_ShopGoodsReward::create();
    // The cast keeps the low byte, so 300 is stored as 44.
    if (next(c, "RewardType", v)) reward->setRewardType(static_cast<unsigned char>(num(v)));
    if (next(c, "RewardValue", v)) reward->setRewardValue(toU32(num(v)));
    if (next(c, "BuyNumOnce", v)) reward->setBuyNumOnce(toInt(num(v)));
    if (next(c, "level", v)) reward->setLevel(toInt(num(v)));
    if (next(c, "Ranking", v)) reward->setRanking(toInt(num(v)));
    return reward;
}

QX_ShopGoodsItem* readGoods(const xmlNode* node) {
    QX_AttributeCursor c(node);
    std::string v;
    QX_ShopGoodsItem* goods = QX_ShopGoodsItem::create();
    if (next(c, "GoodsID", v)) goods->setGoodsID(static_cast<unsigned short>(num(v)));
    if (next(c, "GoodsName", v)) goods->name = v;
    if (next(c, "GoodsDescription", v)) goods->description = v;
    if (next(c, "GoodsIcon", v)) goods->icon = v;
    if (next(c, "Star", v)) goods->setStar(toInt(num(v)));
    // Goods without this attribute keep a limit of 0 and so can't be bought; unlimited goods must
    // say -1.
    if (next(c, "BuyNum", v)) goods->setBuyNum(toInt(num(v)));
    if (next(c, "MoneyType", v)) goods->setCoinType(static_cast<unsigned char>(num(v)));
    if (next(c, "Price", v)) goods->setPrice(toInt(num(v)));
    // Cut to a byte, then read as signed: 200 becomes -56, and a negative limit is met by every
    // VIP level.
    if (next(c, "needVipLevel", v)) goods->setVipLimit(static_cast<signed char>(static_cast<unsigned char>(num(v))));
    // The child's name is not looked at: each child element with attributes counts as a reward.
    // Their order matters, since firstReward takes the first.
    for (const xmlNode* child = node->children; child; child = child->next)
        if (isElement(child) && child->properties != nullptr) goods->getRewards()->addObject(readReward(child));
    return goods;
}

// The text of an element as a number (0 without digits).
long long textNumber(const xmlNode* node) {
    // libxml2 returns a new copy of the text here, which has to be freed after the number is read
    // from it.
    xmlChar* text = xmlNodeGetContent(node);
    long long v = text ? num(reinterpret_cast<const char*>(text)) : 0;
    xmlFree(text);
    return v;
}

}  // namespace

bool QX_ShopMgr::initShopGoods() {
    Doc doc(QX_XmlReader::readXml(kGoodsFile));
    const xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    // Only a file that can't be read or has no root fails; a root without goods gives true and an
    // empty catalogue.
    if (root == nullptr) return false;
    for (const xmlNode* n = root->children; n; n = n->next) {
        if (!isElement(n) || !QX_AttributeCursor::named(n, "GoodsItem") || n->properties == nullptr) continue;
        // Records are appended and nothing is cleared, so a second call would list the goods
        // twice, with the lookups still finding the first ones.
        addGoods(readGoods(n));
    }
    return true;
}

// Needs the catalogue to be loaded already. The shops hold pointers to its records, not copies.
bool QX_ShopMgr::initShopData() {
    Doc doc(QX_XmlReader::readXml(kShopFile));
    const xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (root == nullptr) return false;
    for (const xmlNode* n = root->children; n; n = n->next) {
        if (!isElement(n) || !QX_AttributeCursor::named(n, "ShopItem") || n->properties == nullptr) continue;
        QX_AttributeCursor c(n);
        std::string v;
        QX_ShopInfo* shop = QX_ShopInfo::create();
        if (next(c, "ShopId", v)) shop->setShopID(toInt(num(v)));
        if (next(c, "ShopName", v)) shop->name = v;
        for (const xmlNode* g = n->children; g; g = g->next) {
            if (!isElement(g) || !QX_AttributeCursor::named(g, "GoodsID")) continue;
            // The id keeps its low 16 bits, so 65537 finds goods 1.
            QX_ShopGoodsItem* goods = getShopGoodsItemByID(static_cast<unsigned short>(textNumber(g)));
            if (goods == nullptr) break;  // the rest of this shop is not read
            shop->getGoods()->addObject(goods);
        }
        // Added only after its goods are in, because addShop indexes the list as it stands then. A
        // shop whose list ended early is still added.
        addShop(shop);
    }
    // The berry shop comes after the table's shops, so a shop of the same id in the file would be
    // the one found.
    addShop(QX_MysterShopInfo::create());
    return true;
}

void QX_ShopMgr::addGoods(QX_ShopGoodsItem* goods) {
    if (goods == nullptr) return;
    // The list retains the record before the index takes its bare pointer.
    goods_->addObject(goods);
    goodsById_.emplace(goods->getGoodsID(), goods);
}

void QX_ShopMgr::addShop(QX_ShopInfo* shop) {
    if (shop == nullptr) return;
    shops_->addObject(shop);
    // Must come before indexShopGoods, which indexes only a shop it finds here; in the other order
    // no goods of the shop would be found.
    shopById_.emplace(shop->getShopID(), shop);
    indexShopGoods(shop);
}

bool QX_ShopMgr::initShowCard() {
    Doc doc(QX_XmlReader::readXml(kShowCardFile));
    const xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (root == nullptr) return false;
    // The ShowCard element may be the root itself or a child of it; of several children the first
    // is taken.
    const xmlNode* show = QX_AttributeCursor::named(root, "ShowCard") ? root : nullptr;
    for (const xmlNode* n = root->children; show == nullptr && n; n = n->next)
        if (isElement(n) && QX_AttributeCursor::named(n, "ShowCard")) show = n;
    // From here a reload starts empty, so calling again does not double the cards. A file without
    // a root returned earlier and leaves the old list alone.
    showCards_.clear();
    if (show == nullptr) {
        QX_LOG("initShowCard: %s has no ShowCard", kShowCardFile);
        return false;
    }
    for (const xmlNode* ids = show->children; ids; ids = ids->next) {
        if (!isElement(ids) || !QX_AttributeCursor::named(ids, "CardIDs")) continue;
        for (const xmlNode* card = ids->children; card; card = card->next) {
            if (!isElement(card) || !QX_AttributeCursor::named(card, "CardID")) continue;
            // Looked up by name and not through the ordered cursor, so other attributes may stand
            // before it. A card without an ID still adds an entry.
            const xmlAttr* id = QX_AttributeCursor::find(card, "ID");
            showCards_.push_back(static_cast<unsigned short>(num(id ? QX_AttributeCursor::text(id) : std::string())));
        }
    }
    return true;
}
