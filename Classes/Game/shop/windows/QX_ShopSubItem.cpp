/*
 * Fills one reusable cell from a goods item and turns its clicks into purchase requests or detail
 * windows. Creation reads the layout, captures its untouched state in a snapshot, and only then
 * adds the icon and texts. refill() goes back to that snapshot before it shows other goods, so
 * nothing of the former goods is left over. Both ways end in onResetWnd(), which works from the
 * goods item and the shop manager. The buy handlers send the current shop id with the goods' own
 * id, money type and price.
 */
#include "QX_ShopSubItem.h"

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_GameInfo.h"
#include "QX_ItemMgr.h"
#include "QX_ItemTemplate.h"
#include "QX_LayerBuyNumberInput.h"
#include "QX_LayerItemDetail.h"
#include "QX_LayerPetDetail.h"
#include "QX_LayerShopMain.h"
#include "QX_NodeItem.h"
#include "QX_NodePet.h"
#include "QX_ShopGoodsItem.h"
#include "QX_ShopGoodsReward.h"
#include "QX_ShopMgr.h"
#include "QX_TutorialMgr.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"

const kite::LayoutDeclaration& QX_ShopSubItem::declaration() {
    typedef QX_ShopSubItem C;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<C>()
                                                    .member("itemname", &C::itemname)
                                                    .member("num", &C::num)
                                                    .member("money", &C::money)
                                                    .member("canbuynum", &C::canbuynum)
                                                    .member("moneyicon", &C::moneyicon)
                                                    .member("PositionSign", &C::PositionSign)
                                                    .member("buy", &C::buy)
                                                    .on("clickbuy")
                                                    .member("buy10", &C::buy10)
                                                    .on("clickbuy10")
                                                    .member("size", &C::size)
                                                    .size(600.0f, 150.0f)
                                                    .member("m_pDiscribe", &C::m_pDiscribe)
                                                    .member("scrollmenu", &C::scrollmenu)
                                                    .menuHandler("clickbuy", &C::onClickBuy)
                                                    .menuHandler("clickbuy10", &C::onClickBuy10)
                                                    .build();
    return decl;
}

QX_ShopSubItem* QX_ShopSubItem::create(unsigned short shop, QX_ShopGoodsItem* goods, int coinLayout,
                                       bool tutorialBinding) {
    return kite::createAutoreleased<QX_ShopSubItem>(shop, goods, coinLayout, tutorialBinding);
}

QX_ShopSubItem::~QX_ShopSubItem() = default;

// Without the tutorial binding this returns false at once and the base class never sees the
// member.
bool QX_ShopSubItem::onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) {
    return tutorialBinding_ && QX_ResWindow::onAssignMember(target, memberName, node);
}

bool QX_ShopSubItem::init(unsigned short shop, QX_ShopGoodsItem* goods, int coinLayout, bool tutorialBinding) {
    // Must be stored before the layout is read, since onAssignMember() consults it while the
    // members are being assigned.
    tutorialBinding_ = tutorialBinding;
    // Goes through the virtual three-argument init, so a subclass that overrides it is reached
    // from here as well.
    return init(shop, goods, coinLayout);
}

bool QX_ShopSubItem::init(unsigned short shop, QX_ShopGoodsItem* goods, int coinLayout) {
    return initWithLayout(shop, goods, coinLayout != 0 ? kCoinLayout : kGoldLayout);
}

bool QX_ShopSubItem::initWithLayout(unsigned short shop, QX_ShopGoodsItem* goods, const char* layout) {
    if (!QX_ResWindow::init()) return false;
    QX_ShopMgr::getInstance();  // the manager reads each purchase reply first
    goods_ = goods;
    shopId_ = shop;
    kite::Node* root = loadResource(layout);
    if (root == nullptr) return false;
    addChild(root);
    if (scrollmenu) scrollmenu->setSwallowsTouches(false);
    // Captured before any icon or text is set; taken later, it would bring the first goods'
    // contents back on every refill.
    snapshot_.capture(root, {PositionSign});
    replies_.start();
    // A cell without goods still counts as made: its snapshot and listener are ready, so refill()
    // can give it goods later.
    if (!goods_) return true;
    addIcon();
    onResetWnd();
    return true;
}

void QX_ShopSubItem::refill(unsigned short shop, QX_ShopGoodsItem* goods) {
    // The icon stays when the new goods shows the same reward (an icon is made from its kind and id only).
    const QX_ShopGoodsReward* reward = goods ? goods->firstReward() : nullptr;
    // Kind and id must both match: item 12 and pet 12 are different icons, while reward types 1
    // and 2 both count as items. The id is cut to 16 bits, as addIcon() stores it, so that both
    // sides compare alike.
    const bool keepIcon = icon_ != nullptr && reward != nullptr && (reward->getRewardType() != 0) == iconIsItem_ &&
                          static_cast<unsigned short>(reward->getRewardValue()) == iconId_;
    if (keepIcon) {
        snapshot_.restore({icon_});
    } else {
        snapshot_.restore();
        // icon_ is a plain pointer that keeps nothing alive, so it is cleared with the full
        // restore. If the new goods has no reward it stays null, and the next refill makes a fresh
        // icon.
        icon_ = nullptr;
    }
    // Set before the null check, so an emptied cell already carries the new shop id.
    shopId_ = shop;
    goods_ = goods;
    if (!goods_) return;
    if (!keepIcon) addIcon();
    onResetWnd();
}

void QX_ShopSubItem::addIcon() {
    QX_ShopGoodsReward* reward = goods_ ? goods_->firstReward() : nullptr;
    if (reward == nullptr || PositionSign == nullptr) return;
    const unsigned short id = static_cast<unsigned short>(reward->getRewardValue());
    if (reward->getRewardType() != 0) {
        QX_NodeItem* item = QX_NodeItem::create(id, false);
        // Item icons report their clicks to this cell, which answers in onClicked(); the pet icon
        // below is given no delegate.
        if (item) item->setDelegate(this);
        icon_ = item;
    } else {
        icon_ = QX_NodePet::create(id, 0, 0, true);
    }
    if (icon_) PositionSign->addChild(icon_);
    // Recorded even when no icon could be made; refill() tests icon_ first, so these two values
    // count only while there is an icon.
    iconIsItem_ = reward->getRewardType() != 0;
    iconId_ = id;
}

void QX_ShopSubItem::onResetWnd() {
    QX_ShopGoodsItem* goods = goods_.get();
    QX_ShopGoodsReward* reward = goods ? goods->firstReward() : nullptr;
    // Goods without a reward leave all labels and buttons as they are.
    if (reward == nullptr) return;
    const unsigned short money = goods->getCoinType();
    const std::string icon = QX_GameInfo::GetConfigValue("currency.xml", money, "Icon");
    QX_ItemMgr::setSpriteFrame(moneyicon, icon.c_str());
    const std::string name = QX_GameInfo::GetConfigValue("currency.xml", money, "Name");
    NSGameHelper::setFormattedText(this->money, "%s:%d", name.c_str(), goods->getPrice());
    if (goods->getBuyNum() == QX_ShopGoodsItem::kUnlimited)
        NSGameHelper::setText(canbuynum, QX_GameInfo::GetDescription("popup_message.xml", 31));
    else
        NSGameHelper::setNumber(canbuynum, static_cast<long long>(goods->getBuyNum()) - goods->getRealBuyNum());
    NSGameHelper::setText(itemname, goods->name);
    NSGameHelper::setText(num, " ");
    NSGameHelper::setText(m_pDiscribe, goods->description);
    NSGameHelper::setEnabled(buy, QX_ShopMgr::getInstance()->shopGoodsCanBuy(goods));
    const unsigned short itemId = static_cast<unsigned short>(reward->getRewardValue());
    // When no template has this id, the buy-ten button keeps its present visibility.
    if (const QX_ItemTemplate* t = QX_ItemMgr::getInstance()->getItemTemplateByID(itemId))
        NSGameHelper::setShown(buy10, t->getItemType() == kBuyTenItemType);
}

// The response is not looked at, so a reply marks the cell for redrawing whatever its result was.
void QX_ShopSubItem::onMsgRecv(kite::Object*, SocketResponse*) { dirty(); }

void QX_ShopSubItem::onClickBuy(kite::Object*) {
    if (!goods_) return;
    // For a quantity of 1 the unit price is also the total, which is what the last argument
    // carries.
    QX_ShopMgr::getInstance()->sendshop_buy(shopId_, goods_->getGoodsID(), 1, goods_->getCoinType(), goods_->getPrice());
    QX_TutorialMgr* tutorial = QX_TutorialMgr::getInstance();
    // Called only after the request has gone out, and only while getHasTutorialDilog() is true.
    if (tutorial->getHasTutorialDilog()) tutorial->trigpetComplete();
}

void QX_ShopSubItem::onClickBuy10(kite::Object*) {
    if (!goods_) return;
    // The box gets this cell as its delegate; the number entered comes back through
    // onNumberInputed(), which sends the request.
    QX_LayerBuyNumberInput* box = QX_LayerBuyNumberInput::create(this);
    if (box == nullptr) return;
    // The cell itself is tried first, then its ancestors. Outside a shop window the box is not
    // pushed and nothing is bought.
    QX_LayerShopMain* shop = dynamic_cast<QX_LayerShopMain*>(static_cast<kite::Node*>(this));
    if (shop == nullptr) shop = NSGameHelper::findAncestor<QX_LayerShopMain>(this);
    if (shop != nullptr) shop->pushWindow(box, false);
}

void QX_ShopSubItem::onNumberInputed(int n) {
    if (!goods_) return;
    // The last argument is the total, multiplied in 64 bits: 10 pieces at a price of 50 send 500.
    QX_ShopMgr::getInstance()->sendshop_buy(shopId_, goods_->getGoodsID(), static_cast<unsigned char>(n),
                                            goods_->getCoinType(), static_cast<long long>(n) * goods_->getPrice());
}

void QX_ShopSubItem::onClicked(QX_NodeItem*) { onDetailClicked(); }

void QX_ShopSubItem::onDetailClicked() {
    QX_ShopGoodsReward* reward = goods_ ? goods_->firstReward() : nullptr;
    if (reward == nullptr) return;
    const unsigned short id = static_cast<unsigned short>(reward->getRewardValue());
    kite::Node* detail = nullptr;
    if (reward->getRewardType() != 0) detail = QX_LayerItemDetail::createByType(id);
    else detail = QX_LayerPetDetail::create(static_cast<int>(id), static_cast<unsigned short>(1));
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    // Added to the running scene instead of this cell, so a later refill() does not touch the open
    // detail window.
    if (detail != nullptr && scene != nullptr) scene->addChild(detail, kDetailZ);
}
