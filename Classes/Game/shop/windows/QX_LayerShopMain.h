// The shop window: five tabs over a page area that shows one shop page at a
// time: 0 the refresh (gem) shop (only while the registry holds function 207),
// 1 the friendly shop, 2 the gift shop, 3 the recharge page, 4 the berry shop
// (from role level 15, and only while the registry holds function 209). The
// current tab is disabled; the tabs do not zoom when pressed. A badge on the
// gift tab counts the gift-shop goods that can still be bought (row 4 of
// "shop_ID.xml"), redrawn on every purchase reply (10705) and VIP level push
// (10113), after the shop manager and the player record have read them.
//
// Pages are made anew at every switch (the page area's old page leaves);
// where a page cannot be made (207 or 209 absent) only the names change.
//
// Layout "res/main_layer_shops.ccbi": m_pNodePageRoot, the tabs
// m_pMenuRefreshShop, m_pMenuItemShop, m_pMenuVipShop, m_pMenuPayShop,
// m_pMenuBerryShop, the names m_pPageName1 and m_pPageName2, the badge
// m_pNodeVipPageFlag with its number m_pTextVipFlag; menu handlers the five
// tabs' and onCloseClicked (home, through function 301).
#pragma once

#include "QX_ReplyRegistration.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

class SocketResponse;
namespace kite {
class MenuItem;
class TtfLabel;
}  // namespace kite

class QX_LayerShopMain : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerShopMain> {
public:
    static constexpr const char* kLayoutFile = "res/main_layer_shops.ccbi";
    enum Page { kRefreshPage = 0, kItemPage = 1, kVipPage = 2, kPayPage = 3, kBerryPage = 4 };
    static constexpr int kBerryLevel = 15;
    static constexpr int kGiftShopRow = 4;

    // Null when the layout cannot be read; no page is shown yet.
    KITE_CREATE(QX_LayerShopMain)
    // The window on its page; null when the page was refused.
    static QX_LayerShopMain* createRefreshShop();
    static QX_LayerShopMain* createItemShop();
    static QX_LayerShopMain* createVipShop();
    static QX_LayerShopMain* createPayShop();
    // The window whatever the berry page answered.
    static QX_LayerShopMain* createBerryShop();

    bool init() override;
    static const kite::LayoutDeclaration& declaration();
    void onMsgRecv(kite::Object* client, SocketResponse* response);

    // False above page 5, and for the berry page below level 15 (a toast).
    virtual bool enterShop(int page);
    // The tabs without zoom, then the redraw.
    virtual void onInitialized();
    virtual void switchShop(int page);
    virtual void resetShopPage();
    // Each tab enabled exactly when its page is not the current one.
    void resetPageStatus();
    void onResetWnd() override;

    void onRefreshShopClicked(kite::Object* sender);
    void onItemShopClicked(kite::Object* sender);
    void onVipShopClicked(kite::Object* sender);
    void onPayShopCicked(kite::Object* sender);
    void onBerryShopCicked(kite::Object* sender);
    void onCloseClicked(kite::Object* sender);

    int getCurrentPage() const { return page_; }
    // The page window in the page area, or null.
    QX_ResWindow* getPageWindow() const;
    kite::MenuItem* getTab(int page) const;
    kite::TtfLabel* getPageName1() const { return m_pPageName1; }
    kite::TtfLabel* getPageName2() const { return m_pPageName2; }
    kite::Node* getBadge() const { return m_pNodeVipPageFlag; }
    kite::TtfLabel* getBadgeLabel() const { return m_pTextVipFlag; }

    // The name of a page ("" outside 0 to 4).
    static const char* pageName(int page);

private:
    static QX_LayerShopMain* createOn(int page);
    // The page's window, or null when it cannot be made.
    QX_ResWindow* makePage(int page);

    kite::Node* m_pNodePageRoot = nullptr;
    kite::MenuItem* m_pMenuRefreshShop = nullptr;
    kite::MenuItem* m_pMenuItemShop = nullptr;
    kite::MenuItem* m_pMenuVipShop = nullptr;
    kite::MenuItem* m_pMenuPayShop = nullptr;
    kite::MenuItem* m_pMenuBerryShop = nullptr;
    kite::TtfLabel* m_pPageName1 = nullptr;
    kite::TtfLabel* m_pPageName2 = nullptr;
    kite::Node* m_pNodeVipPageFlag = nullptr;
    kite::TtfLabel* m_pTextVipFlag = nullptr;

    int page_ = -1;
    QX_ReplyRegistration replies_{this, &QX_LayerShopMain::onMsgRecv, {10705, 10113}};
};
