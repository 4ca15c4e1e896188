/*
 * Shows one shop's goods as a table: the shop record gives the number of cells, and each cell is
 * filled from the goods entry at its index. The constructor starts the reply listener, init()
 * hands the layout nodes and the shop id to the base page, and create() calls onResetWnd() after
 * that, so the first redraw finds them set. Later redraws come from successful purchase replies.
 */
#include "QX_ShopPoints.h"

#include "CCFunctionInterface.h"
#include "QX_MsgBuffer.h"
#include "QX_RoleSoundSystem.h"
#include "QX_ShopGoodsItem.h"
#include "QX_ShopInfo.h"
#include "QX_ShopMgr.h"
#include "SocketResponse.h"
#include "kite/base/ObjectArray.h"

QX_ShopPoints* QX_ShopPoints::create() {
    auto* page = new QX_ShopPoints();
    page->init();  // an unread layout leaves an empty page
    page->autorelease();
    page->onResetWnd();
    return page;
}

QX_ShopPoints::QX_ShopPoints() {
    static const bool bound = QX_RoleSoundSystem::bindWindowClass<QX_ShopPoints>("QX_ShopPoints");
    (void)bound;
    QX_ShopMgr::getInstance();  // the manager reads the purchase reply first
    replies_.start();
}

QX_ShopPoints::~QX_ShopPoints() = default;

const kite::LayoutDeclaration& QX_ShopPoints::declaration() {
    typedef QX_ShopPoints L;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<L>()
                                                    .member("shoppropPanel", &L::shoppropPanel)
                                                    .size(600, 700)
                                                    .member("shopPage3", &L::shopPage3)
                                                    .menuHandler("onCloseClick", &L::onCloseClick)
                                                    .build();
    return decl;
}

bool QX_ShopPoints::init() {
    if (!QX_ShopPageBase::init()) return false;
    kite::Node* root = loadResource(kLayoutFile);
    if (root != nullptr) addChild(root);
    setContainer(shoppropPanel);
    setPageNode(shopPage3);
    // Runs even when the layout was not read, because the failure is only reported by the return
    // value below.
    setShopID(shopIdOfRow(kShopRow));
    return root != nullptr;
}

void QX_ShopPoints::onEnter() {
    QX_ShopPageBase::onEnter();
    QX_RoleSoundSystem::getInstance()->playRoleSound(kEnterSound);
}

unsigned int QX_ShopPoints::numberOfCellsInTableView(kite::TableView*) {
    QX_ShopInfo* shop = getShopInfo();
    return shop != nullptr ? shop->getGoods()->count() : 0;
}

kite::TableViewCell* QX_ShopPoints::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    QX_ShopInfo* shop = getShopInfo();
    QX_ShopGoodsItem* goods = nullptr;
    // The bound is checked before the entry is read: with 3 goods, index 2 reads the last one and
    // index 3 leaves goods null.
    if (shop != nullptr && idx < shop->getGoods()->count())
        goods = dynamic_cast<QX_ShopGoodsItem*>(shop->getGoods()->objectAtIndex(idx));
    return goodsCell(table, goods, idx == 0);
}

void QX_ShopPoints::onMsgRecv(kite::Object*, SocketResponse* response) {
    QX_MsgBuffer* b = response != nullptr ? response->getMsgBuffer() : nullptr;
    unsigned short id = 0;
    unsigned char result = 0;
    // The reads run left to right and stop at the first failure; the reply id has to be taken
    // before the result byte that follows it.
    if (b != nullptr && b->readReplyId(id) && b->readU8(&result) && result == 1) onResetWnd();
}

void QX_ShopPoints::onCloseClick(kite::Object*) { NSGameFunction::CCFunctionInterface::goFunctionHome(); }
