// The recharge page (page 3 of the shop window): one row per pay template of
// the player record, the first-pay gift on top while the player has paid
// nothing, and the mark of the packages whose first purchase still carries
// extra gems. A buy hands the template id to the SDK bridge; the page counts
// nothing itself: the server's pushes (10131, 11958, 10196 into the player
// record; 10111) bring the new mask and gems, and the page rebuilds on them.
//
// Rows are built by the first redraw (which create() runs) and rebuilt from
// the templates on every 10131 and 11965 (the pay shop's multiplier, read by
// its interface first) and on every redraw (10111 and onResetWnd). Packages whose extra is still open move to the top rows,
// in list order; with function 104 registered the mark shows exactly while its
// day pay multiplier is not 0.
//
// Layouts, each read with the page as owner: "res/shop_layer_paylist.ccbi"
// (shopPage5, m_pVipInfo, shopPayPanel; onBuyClicked, onDetailClicked,
// onVipClicked, onCloseClick), the row "res/shop_node_payunit.ccbi" (its
// members name the nodes of the row read last and are used only while that
// row is filled) and the gift "res/shop_node_firstpay_gift.ccbi" (the four
// reward places bonus_node0-3 and their detail buttons detail_btn_0-3, tagged
// 0-3; any other number binds nothing and is logged by the reader).
//
// The page is the SDK bridge's delegate while it lives (a failed purchase
// shows its toast only then).
#pragma once

#include <vector>

#include "QX_ReplyRegistration.h"
#include "QX_ShopPageBase.h"
#include "kite/layout/LayoutDeclaration.h"

class SocketResponse;
namespace kite {
class Menu;
class MenuItem;
class ScrollView;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_ShopPay : public QX_ShopPageBase, public kite::LayoutDeclarationSource {
public:
    // Made, initialised and redrawn once; null when the page cannot be made.
    static QX_ShopPay* create();
    QX_ShopPay();
    ~QX_ShopPay() override;

    static constexpr const char* kLayoutFile = "res/shop_layer_paylist.ccbi";
    static constexpr const char* kRowLayout = "res/shop_node_payunit.ccbi";
    static constexpr const char* kGiftLayout = "res/shop_node_firstpay_gift.ccbi";
    static constexpr int kShopRow = 5;
    static constexpr int kTopVip = 25;
    static constexpr int kGiftPlaces = 4;
    static constexpr int kEnterSound = 15;
    static constexpr int kWindowZ = 4;
    static constexpr int kPayShopFunction = 104;

    bool init() override;
    void onResetWnd() override;
    void onEnter() override;

    static const kite::LayoutDeclaration& declaration();
    static const kite::LayoutDeclaration& rowDeclaration();
    static const kite::LayoutDeclaration& giftDeclaration();
    const kite::LayoutDeclaration* layoutDeclaration() const override;
    std::vector<const kite::LayoutDeclaration*> layoutDeclarations() const override;

    // Builds the rows anew from the player record.
    void initContianer();
    void onMsgRecv(kite::Object* client, SocketResponse* response);

    void onBuyClicked(kite::Object* sender);
    void onDetailClicked(kite::Object* sender);
    void onVipClicked(kite::Object* sender);
    void onCloseClick(kite::Object* sender);

    // Bit n - 1 of value for n from 1 to 32; 0 for any other n.
    static int get_int32_pos_bit(int value, int n);

    kite::ScrollView* getScrollView() const { return scroll_.get(); }
    kite::TtfLabel* getVipInfo() const { return m_pVipInfo; }
    // The gift row, or null while the player has paid.
    kite::Node* getGiftRow() const { return gift_.get(); }
    // The rows in list order after the exchanges (row 0 at the top).
    const std::vector<kite::RefPtr<kite::Node>>& getRows() const { return rows_; }

private:
    kite::Node* readWith(const kite::LayoutDeclaration& decl, const char* file);
    void clearRowMembers();
    void fillGift();

    const kite::LayoutDeclaration* reading_ = nullptr;
    // The page's layout.
    kite::Node* shopPage5 = nullptr;
    kite::TtfLabel* m_pVipInfo = nullptr;
    kite::Node* shopPayPanel = nullptr;
    // The row read last (valid only while initContianer fills it).
    kite::Node* cellSize = nullptr;
    kite::TtfLabel* gold = nullptr;
    kite::Node* bonus = nullptr;
    kite::TtfLabel* price = nullptr;
    kite::Node* firstPay = nullptr;
    kite::MenuItem* buyButton = nullptr;
    kite::Node* DoubleRewad = nullptr;
    kite::TtfLabel* rmb = nullptr;
    kite::Menu* scrollmenu = nullptr;
    kite::Sprite* m_pIcon = nullptr;
    // The gift's reward places and detail buttons (valid only while it is filled).
    kite::Node* bonus_node0 = nullptr;
    kite::Node* bonus_node1 = nullptr;
    kite::Node* bonus_node2 = nullptr;
    kite::Node* bonus_node3 = nullptr;
    kite::MenuItem* detail_btn_0 = nullptr;
    kite::MenuItem* detail_btn_1 = nullptr;
    kite::MenuItem* detail_btn_2 = nullptr;
    kite::MenuItem* detail_btn_3 = nullptr;

    kite::Size rowSize_;
    bool rowSizeRead_ = false;
    kite::RefPtr<kite::ScrollView> scroll_;
    kite::RefPtr<kite::Node> gift_;
    std::vector<kite::RefPtr<kite::Node>> rows_;
    QX_ReplyRegistration replies_{this, &QX_ShopPay::onMsgRecv, {10131, 11965, 10111}};
};
