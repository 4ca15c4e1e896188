// The gift shop's page (page 2 of the shop window, and alone the window of
// function 103): the goods of the shop named by row 4 of "shop_ID.xml" that
// can still be bought (bought below buy num: goods without limit are not
// listed), one gift goods cell a row without its buy-ten button, the VIP
// privilege line and the VIP daily gift of function 103. It does not show the
// role-info header.
//
// Replies (each after its first reader): 10705 result 1 redraws the list;
// 11014 gives the gift node the interface's bundle again and enables its
// button while not drawn; 11016 removes the message boxes and, when the gift
// is now drawn, disables the button and shows the rewards. Without function
// 103 in the registry the node shows no bundle and both are ignored.
//
// Layout "res/gui_shop1_2.ccbi": shopIngotsPanel (the list area), shopPage4
// (the page node), m_pVipInfo, m_pNodeVipDes, m_pNodeDailyVipReward (the
// gift's holder); handlers onCloseClicked (home) and onVipClicked.
#pragma once

#include <vector>

#include "QX_ReplyRegistration.h"
#include "QX_ShopPageBase.h"
#include "kite/base/Object.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_IngotsShopInterface;
class QX_NodeVipDailyReward;
class QX_ShopGoodsItem;
class SocketResponse;
namespace kite {
class TtfLabel;
}  // namespace kite

class QX_ShopIngots : public QX_ShopPageBase, public kite::DeclaredLayout<QX_ShopIngots> {
public:
    static constexpr const char* kLayoutFile = "res/gui_shop1_2.ccbi";
    static constexpr int kShopRow = 4;
    static constexpr int kTopVip = 25;
    static constexpr int kEnterSound = 14;
    static constexpr int kWindowZ = 4;
    static constexpr int kGiftFunction = 103;

    // Made, initialised (its result not checked) and redrawn once.
    static QX_ShopIngots* create();
    QX_ShopIngots();
    ~QX_ShopIngots() override;
    bool init() override;
    void onResetWnd() override;
    void onEnter() override;
    static const kite::LayoutDeclaration& declaration();

    unsigned int numberOfCellsInTableView(kite::TableView* table) override;
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override;

    void onMsgRecv(kite::Object* client, SocketResponse* response);
    void onCloseClicked(kite::Object* sender);
    void onVipClicked(kite::Object* sender);

    QX_NodeVipDailyReward* getDailyReward() const { return daily_.get(); }
    kite::TtfLabel* getVipInfo() const { return m_pVipInfo; }
    // The goods listed, in shop order.
    const std::vector<kite::RefPtr<QX_ShopGoodsItem>>& getBuyable() const { return buyable_; }

private:
    QX_IngotsShopInterface* giftFunction() const;
    void showGift();

    kite::Node* shopIngotsPanel = nullptr;
    kite::Node* shopPage4 = nullptr;
    kite::TtfLabel* m_pVipInfo = nullptr;
    kite::Node* m_pNodeVipDes = nullptr;
    kite::Node* m_pNodeDailyVipReward = nullptr;
    kite::RefPtr<QX_NodeVipDailyReward> daily_;
    kite::WeakRef<QX_IngotsShopInterface> gift_;
    std::vector<kite::RefPtr<QX_ShopGoodsItem>> buyable_;
    QX_ReplyRegistration replies_{this, &QX_ShopIngots::onMsgRecv, {10705, 11016, 11014}};
};
