/*
 * Runs a tabbed window in which page_ records the current tab. A tab click, or a create function
 * for a page, goes through enterShop, which decides whether the page is allowed; switchShop then
 * stores it, updates the tabs and has resetShopPage build the page window and place it.
 * Separately, replies reach onMsgRecv, which only redraws the gift tab's badge and leaves the page
 * alone. init must succeed before enterShop is used, because it loads the layout that holds the
 * tabs and the page area.
 */
#include "QX_LayerShopMain.h"

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_FunctionMgr.h"
#include "QX_LayerRefreshShop.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MysteryShopInterface.h"
#include "QX_RefreshShopInterface.h"
#include "QX_RoleData.h"
#include "QX_ShopIngots.h"
#include "QX_ShopMgr.h"
#include "QX_ShopMystery.h"
#include "QX_ShopPay.h"
#include "QX_ShopPoints.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/MenuItem.h"

namespace {

// The registry's interface of a type, or null (no registry made for the asking).
NSGameFunction::CCFunctionInterface* registered(int type) {
    NSGameFunction::CCFunctionInterface* f = nullptr;
    QX_FunctionMgr* mgr = QX_FunctionMgr::existing();
    return mgr != nullptr && mgr->queryFunctionByType(type, &f) ? f : nullptr;
}

}  // namespace

const kite::LayoutDeclaration& QX_LayerShopMain::declaration() {
    typedef QX_LayerShopMain L;
    // Built once, at the first call, and shared by every window of this class.
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<L>()
                                                    .member("m_pNodePageRoot", &L::m_pNodePageRoot)
                                                    .size(600, 800)  // a page's own items above the tabs
                                                    .member("m_pMenuRefreshShop", &L::m_pMenuRefreshShop)
                                                    .on("onRefreshShopClicked")
                                                    .member("m_pMenuItemShop", &L::m_pMenuItemShop)
                                                    .on("onItemShopClicked")
                                                    .member("m_pMenuVipShop", &L::m_pMenuVipShop)
                                                    .on("onVipShopClicked")
                                                    .member("m_pMenuPayShop", &L::m_pMenuPayShop)
                                                    .on("onPayShopCicked")
                                                    .member("m_pMenuBerryShop", &L::m_pMenuBerryShop)
                                                    .on("onBerryShopCicked")
                                                    .member("m_pPageName1", &L::m_pPageName1)
                                                    .member("m_pPageName2", &L::m_pPageName2)
                                                    .member("m_pNodeVipPageFlag", &L::m_pNodeVipPageFlag)
                                                    .member("m_pTextVipFlag", &L::m_pTextVipFlag)
                                                    .menuHandler("onRefreshShopClicked", &L::onRefreshShopClicked)
                                                    .menuHandler("onItemShopClicked", &L::onItemShopClicked)
                                                    .menuHandler("onVipShopClicked", &L::onVipShopClicked)
                                                    .menuHandler("onPayShopCicked", &L::onPayShopCicked)
                                                    .menuHandler("onBerryShopCicked", &L::onBerryShopCicked)
                                                    .menuHandler("onCloseClicked", &L::onCloseClicked)
                                                    .build();
    return decl;
}

QX_LayerShopMain* QX_LayerShopMain::createOn(int page) {
    QX_LayerShopMain* shop = create();
    // Null means that the window could not be made or that enterShop refused. A page that was
    // allowed but could not be built still gives a window, with nothing added to its page area.
    return shop != nullptr && shop->enterShop(page) ? shop : nullptr;
}

QX_LayerShopMain* QX_LayerShopMain::createRefreshShop() { return createOn(kRefreshPage); }
QX_LayerShopMain* QX_LayerShopMain::createItemShop() { return createOn(kItemPage); }
QX_LayerShopMain* QX_LayerShopMain::createVipShop() { return createOn(kVipPage); }
QX_LayerShopMain* QX_LayerShopMain::createPayShop() { return createOn(kPayPage); }

QX_LayerShopMain* QX_LayerShopMain::createBerryShop() {
    QX_LayerShopMain* shop = create();
    // The answer is dropped on purpose, unlike in createOn: at role level 14 the toast appears and
    // the window is still returned, with page_ at -1 and no page shown.
    if (shop != nullptr) shop->enterShop(kBerryPage);
    return shop;
}

bool QX_LayerShopMain::init() {
    if (!QX_ResWindow::init()) return false;
    setShowRoleInfoPanel(true);
    QX_ShopMgr::getInstance();  // the manager and the player record read the replies first
    QX_RoleData::getInstance();
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    addChild(root);
    // Listening starts only once the layout is loaded, so a window whose init failed at the layout
    // never starts its registration.
    replies_.start();
    onInitialized();
    return true;
}

// Both reply ids land here and neither argument is read, since the badge's count is asked afresh
// from the shop manager.
void QX_LayerShopMain::onMsgRecv(kite::Object*, SocketResponse*) { onResetWnd(); }

bool QX_LayerShopMain::enterShop(int page) {
    if (page > 5) return false;
    // Level 14 is refused and 15 passes. The test comes before switchShop, so a refusal leaves the
    // current page and tabs untouched.
    if (page == kBerryPage && QX_RoleData::getInstance()->getLevel() < kBerryLevel) {
        QX_Message::sharedQX_Message()->showMessage("浆果商店将在15级开放");
        return false;
    }
    switchShop(page);
    // True says that the page was allowed, not that its window could be made.
    return true;
}

void QX_LayerShopMain::onInitialized() {
    for (int page = kRefreshPage; page <= kBerryPage; ++page)
        if (kite::MenuItem* tab = getTab(page)) tab->setPressScaling(false);
    onResetWnd();
}

void QX_LayerShopMain::switchShop(int page) {
    // Choosing the current page again does not rebuild it. As page_ starts at -1, the first switch
    // to page 0 gets through. A page that could not be made is tried again only after a switch to
    // another one.
    if (page == page_) return;
    // Stored before the two resets, because both read page_ rather than take the page as an
    // argument.
    page_ = page;
    resetPageStatus();
    resetShopPage();
}

void QX_LayerShopMain::resetPageStatus() {
    // With page_ at 2, tabs 0, 1, 3 and 4 are enabled and tab 2 is disabled.
    for (int page = kRefreshPage; page <= kBerryPage; ++page) NSGameHelper::setEnabled(getTab(page), page != page_);
}

const char* QX_LayerShopMain::pageName(int page) {
    switch (page) {
        case kRefreshPage: return "宝石商店";
        case kItemPage: return "友好商店";
        case kVipPage: return "礼包商店";
        case kPayPage: return "充值商店";
        case kBerryPage: return "浆果商店";
        default: return "";
    }
}

QX_ResWindow* QX_LayerShopMain::makePage(int page) {
    switch (page) {
        case kRefreshPage: {
            // The cast gives null both when the registry has no such function and when it holds an
            // object of another class, so one test covers both.
            auto* source = dynamic_cast<QX_RefreshShopInterface*>(registered(QX_RefreshShopInterface::kFunctionType));
            if (source == nullptr) return nullptr;
            QX_LayerRefreshShop* refresh = QX_LayerRefreshShop::create();
            if (refresh) refresh->setDataSource(source);
            return refresh;
        }
        case kItemPage: return QX_ShopPoints::create();
        case kVipPage: return QX_ShopIngots::create();
        case kPayPage: return QX_ShopPay::create();
        case kBerryPage: {
            // The lookup is only a gate here: the interface found is not handed to the page,
            // unlike the refresh shop's source above.
            if (dynamic_cast<QX_MysteryShopInterface*>(registered(QX_MysteryShopInterface::kFunctionType)) == nullptr)
                return nullptr;
            QX_ShopMystery* berry = QX_ShopMystery::create();
            if (berry) berry->onResetWnd();
            return berry;
        }
        default: return nullptr;
    }
}

void QX_LayerShopMain::resetShopPage() {
    // page_ is still -1 if this is called before any switch; it then logs and leaves the names and
    // the page area alone.
    if (page_ < kRefreshPage || page_ > kBerryPage) {
        QX_LOG("Unknow shop type:%d", page_);
        return;
    }
    QX_ResWindow* window = makePage(page_);
    NSGameHelper::setText(m_pPageName1, pageName(page_));
    NSGameHelper::setText(m_pPageName2, pageName(page_));
    // By now the names, page_ and the tabs stand for the new page, while the former page's window
    // stays in the page area.
    if (window == nullptr) return;
    if (m_pNodePageRoot == nullptr) {
        QX_LOG("QX_LayerShopMain: no page area for page %d", page_);
        return;
    }
    // The old window is removed only when its successor exists, so the area holds one page at a
    // time.
    m_pNodePageRoot->removeAllChildren();
    m_pNodePageRoot->addChild(window);
}

void QX_LayerShopMain::onResetWnd() {
    const int n = QX_ShopMgr::getInstance()->getShopCanBuyCount(kGiftShopRow);
    // With 3 goods left the badge shows 3. At 0 it is hidden and the label keeps its last number
    // unseen.
    NSGameHelper::setShown(m_pNodeVipPageFlag, n != 0);
    if (n != 0) NSGameHelper::setNumber(m_pTextVipFlag, n);
}

QX_ResWindow* QX_LayerShopMain::getPageWindow() const {
    if (m_pNodePageRoot == nullptr) return nullptr;
    // Returns the first child that is a window. After a switch whose page could not be made, this
    // is still the earlier page's window, so it need not match getCurrentPage().
    for (kite::Node* child : m_pNodePageRoot->children())
        if (auto* w = dynamic_cast<QX_ResWindow*>(child)) return w;
    return nullptr;
}

// Null stands for a number outside 0 to 4 and also for a tab whose member is not set, so callers
// must be ready for it.
kite::MenuItem* QX_LayerShopMain::getTab(int page) const {
    switch (page) {
        case kRefreshPage: return m_pMenuRefreshShop;
        case kItemPage: return m_pMenuItemShop;
        case kVipPage: return m_pMenuVipShop;
        case kPayPage: return m_pMenuPayShop;
        case kBerryPage: return m_pMenuBerryShop;
        default: return nullptr;
    }
}

void QX_LayerShopMain::onRefreshShopClicked(kite::Object*) { enterShop(kRefreshPage); }
void QX_LayerShopMain::onItemShopClicked(kite::Object*) { enterShop(kItemPage); }
void QX_LayerShopMain::onVipShopClicked(kite::Object*) { enterShop(kVipPage); }
void QX_LayerShopMain::onPayShopCicked(kite::Object*) { enterShop(kPayPage); }
void QX_LayerShopMain::onBerryShopCicked(kite::Object*) { enterShop(kBerryPage); }

// Closing does not pop this window here; it asks the registry to go to another function.
void QX_LayerShopMain::onCloseClicked(kite::Object* sender) { QX_FunctionMgr::getInstance()->goFunction(301, sender); }
