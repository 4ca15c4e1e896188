// The goods cell of a shop page: one goods item's icon (its first reward: an
// item icon whose click opens the item detail, or a pet icon that opens the
// pet detail itself), name, description, price with the money's icon and name
// ("currency.xml"), how many can still be bought (text 31 of
// "popup_message.xml" when there is no limit) and the buy buttons; buy-ten
// (item type 24 only) opens the quantity box over the shop window it lies in.
//
// Layouts: "res/shop_node_goldunit.ccbi", or "res/shop_node_coinunit.ccbi" for
// a coin layout (members itemname, num, money, canbuynum, moneyicon,
// PositionSign, buy, buy10, size, m_pDiscribe and the menu scrollmenu, which
// lets touches through to the table; menu handlers clickbuy, clickbuy10). A
// cell without goods only reads its layout (the pages learn the cell size from
// one). With the tutorial binding set, members named "tutorial..." join the
// tutorial's members.
//
// A table reuses its cells: refill() shows another goods item in the same
// nodes as a cell made for it would (the icon is made again only when the
// goods shows another reward). The cell retains the goods it shows, and
// redraws on every purchase reply (10705), after the shop manager has read it.
#pragma once

#include "BuyNumberInputDelegate.h"
#include "QX_NodeItemDelegate.h"
#include "QX_NodeSnapshot.h"
#include "QX_ReplyRegistration.h"
#include "QX_ResWindow.h"
#include "QX_ShopGoodsItem.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_NodeItem;
class SocketResponse;
namespace kite {
class Menu;
class MenuItem;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_ShopSubItem : public QX_ResWindow,
                       public QX_NodeItemDelegate,
                       public BuyNumberInputDelegate,
                       public kite::DeclaredLayout<QX_ShopSubItem> {
public:
    static constexpr const char* kGoldLayout = "res/shop_node_goldunit.ccbi";
    static constexpr const char* kCoinLayout = "res/shop_node_coinunit.ccbi";
    static constexpr int kBuyTenItemType = 24;
    static constexpr int kDetailZ = 4;

    // Null when the layout cannot be read.
    static QX_ShopSubItem* create(unsigned short shop, QX_ShopGoodsItem* goods, int coinLayout, bool tutorialBinding);
    ~QX_ShopSubItem() override;
    using QX_ResWindow::init;
    bool init(unsigned short shop, QX_ShopGoodsItem* goods, int coinLayout, bool tutorialBinding);
    virtual bool init(unsigned short shop, QX_ShopGoodsItem* goods, int coinLayout);
    static const kite::LayoutDeclaration& declaration();
    bool onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) override;

    // Shows another goods item (of another shop) as a new cell would.
    void refill(unsigned short shop, QX_ShopGoodsItem* goods);
    void onResetWnd() override;
    void onMsgRecv(kite::Object* client, SocketResponse* response);

    void onClickBuy(kite::Object* sender);
    void onClickBuy10(kite::Object* sender);
    void onNumberInputed(int n) override;
    void onClicked(QX_NodeItem* icon) override;
    void onDetailClicked();

    virtual unsigned short getShopID() const { return shopId_; }
    virtual void setShopID(unsigned short shop) { shopId_ = shop; }
    QX_ShopGoodsItem* getGoods() const { return goods_.get(); }

    kite::TtfLabel* getNameLabel() const { return itemname; }
    kite::TtfLabel* getMoneyLabel() const { return money; }
    kite::TtfLabel* getCanBuyLabel() const { return canbuynum; }
    kite::TtfLabel* getDescriptionLabel() const { return m_pDiscribe; }
    kite::Sprite* getMoneyIcon() const { return moneyicon; }
    kite::Node* getPositionSign() const { return PositionSign; }
    kite::MenuItem* getBuyItem() const { return buy; }
    kite::MenuItem* getBuyTenItem() const { return buy10; }
    kite::Node* getSizeNode() const { return size; }
    // The goods icon (an item or a pet icon), or null.
    kite::Node* getIcon() const { return icon_; }

protected:
    QX_ShopSubItem() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);
    // Reads the layout, keeps the goods and shows them.
    bool initWithLayout(unsigned short shop, QX_ShopGoodsItem* goods, const char* layout);

private:
    void addIcon();

    kite::TtfLabel* itemname = nullptr;
    kite::TtfLabel* num = nullptr;
    kite::TtfLabel* money = nullptr;
    kite::TtfLabel* canbuynum = nullptr;
    kite::Sprite* moneyicon = nullptr;
    kite::Node* PositionSign = nullptr;
    kite::MenuItem* buy = nullptr;
    kite::MenuItem* buy10 = nullptr;
    kite::Node* size = nullptr;
    kite::TtfLabel* m_pDiscribe = nullptr;
    kite::Menu* scrollmenu = nullptr;

    unsigned short shopId_ = 0;
    kite::RefPtr<QX_ShopGoodsItem> goods_;
    bool tutorialBinding_ = false;
    kite::Node* icon_ = nullptr;  // a child of PositionSign
    bool iconIsItem_ = false;     // what the icon shows: an item (or a pet) of that id
    unsigned short iconId_ = 0;
    QX_NodeSnapshot snapshot_;
    QX_ReplyRegistration replies_{this, &QX_ShopSubItem::onMsgRecv, {10705}};
};
