/*
 * Lists the goods that can still be bought and hosts the VIP daily gift. create() runs init(),
 * which binds the layout and makes the gift node, and then onResetWnd(), which filters the shop's
 * goods into buyable_ and reloads the table; the table callbacks take their rows from buyable_.
 * Replies come in through onMsgRecv() and either rebuild that list or refresh the gift node from
 * the gift interface, which the page holds weakly.
 */
#include "QX_ShopIngots.h"

#include <string>

#include "CCFunctionInterface.h"
#include "NSGameHelperNodes.h"
#include "QX_IngotsShopInterface.h"
#include "QX_LayerRewardMore.h"
#include "QX_LayerVipInfo.h"
#include "QX_MailReward.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeVipDailyReward.h"
#include "QX_RoleData.h"
#include "QX_RoleSoundSystem.h"
#include "QX_ShopGoodsItem.h"
#include "QX_ShopInfo.h"
#include "QX_ShopMgr.h"
#include "QX_VIPShopSubItem.h"
#include "SocketResponse.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/ui/MenuItem.h"
#include "kite/ui/TableViewCell.h"

QX_ShopIngots* QX_ShopIngots::create() {
    auto* page = new QX_ShopIngots();
    page->init();  // an unread layout leaves an empty page
    page->autorelease();
    // Has to follow init(): the redraw looks the shop up by the id, and builds the table in the
    // container, that init() set.
    page->onResetWnd();
    return page;
}

QX_ShopIngots::QX_ShopIngots() {
    QX_ShopMgr::getInstance();  // the manager and the player record read the replies first
    QX_RoleData::getInstance();
    replies_.start();
}

QX_ShopIngots::~QX_ShopIngots() = default;

const kite::LayoutDeclaration& QX_ShopIngots::declaration() {
    typedef QX_ShopIngots L;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<L>()
                                                    .member("shopIngotsPanel", &L::shopIngotsPanel)
                                                    .size(600, 600)
                                                    .member("shopPage4", &L::shopPage4)
                                                    .member("m_pVipInfo", &L::m_pVipInfo)
                                                    .member("m_pNodeVipDes", &L::m_pNodeVipDes)
                                                    .member("m_pNodeDailyVipReward", &L::m_pNodeDailyVipReward)
                                                    .menuHandler("onCloseClicked", &L::onCloseClicked)
                                                    .menuHandler("onVipClicked", &L::onVipClicked)
                                                    .build();
    return decl;
}

QX_IngotsShopInterface* QX_ShopIngots::giftFunction() const { return gift_.get(); }

bool QX_ShopIngots::init() {
    if (!QX_ShopPageBase::init()) return false;
    setShowRoleInfoPanel(false);
    kite::Node* root = loadResource(kLayoutFile);
    if (root != nullptr) addChild(root);
    setContainer(shopIngotsPanel);
    setPageNode(shopPage4);
    setShopID(shopIdOfRow(kShopRow));
    // The page does not own the interface. giftFunction() gives null when function 103 is not
    // registered or is of another type, so both of its callers check the result.
    gift_ = kite::WeakRef<QX_IngotsShopInterface>(
        dynamic_cast<QX_IngotsShopInterface*>(NSGameFunction::CCFunctionInterface::registered(kGiftFunction)));
    daily_ = QX_NodeVipDailyReward::create();
    if (daily_ && m_pNodeDailyVipReward != nullptr) {
        m_pNodeDailyVipReward->removeAllChildren();
        m_pNodeDailyVipReward->addChild(daily_.get());
    }
    // The interface may already hold a bundle from before the page was opened, so the node is
    // filled now instead of waiting for the next 11014.
    showGift();
    NSGameHelper::setShown(m_pNodeVipDes, true);
    return root != nullptr;
}

void QX_ShopIngots::showGift() {
    QX_IngotsShopInterface* gift = giftFunction();
    if (gift == nullptr || !daily_) return;
    daily_->setMailReward(gift->getMailReward());
    // A drawn value of 0 means the gift is still to be claimed, so the button is live just then.
    daily_->setReceiveEnable(gift->getDrawn() == 0);
}

void QX_ShopIngots::onResetWnd() {
    QX_ShopPageBase::onResetWnd();
    // The list is rewritten in place: a slot that keeps its goods is not touched.
    size_t n = 0;
    if (QX_ShopInfo* shop = getShopInfo()) {
        kite::ObjectArray* goods = shop->getGoods();  // goods records only (the shop manager fills it)
        for (unsigned int i = 0, count = goods->count(); i < count; ++i) {
            auto* item = static_cast<QX_ShopGoodsItem*>(goods->objectAtIndex(i));
            // Goods with 3 of 5 bought pass and goods with 5 of 5 fail. A buy num of 0 fails too,
            // since 0 < 0 is false.
            if (item == nullptr || !(item->getRealBuyNum() < item->getBuyNum())) continue;
            // n is the next slot to write and cannot run past the end, because a slot is appended
            // when n reaches the size. If A, B and C were listed and B has sold out, slot 0 keeps
            // A, slot 1 changes from B to C, and the resize below drops slot 2.
            if (n == buyable_.size())
                buyable_.push_back(kite::RefPtr<QX_ShopGoodsItem>(item));
            else if (buyable_[n].get() != item)
                buyable_[n] = kite::RefPtr<QX_ShopGoodsItem>(item);
            ++n;
        }
    }
    // Cuts off what is left of a longer earlier list. Without a shop record n is still 0, so the
    // list becomes empty.
    buyable_.resize(n);
    cellCount_ = static_cast<int>(n);
    // The reload comes after the list is complete, because the table callbacks read buyable_.
    // There is no table when the layout gave the page no container.
    if (kite::TableView* table = getTable()) table->reloadData();
    const int vip = QX_RoleData::getInstance()->getVipLevel();
    // Level 24 still gets the line with the VIP name; 25 and above get the fixed text.
    if (vip < kTopVip) {
        const std::string name = QX_RoleData::getVipShowName(vip);
        NSGameHelper::setFormattedText(m_pVipInfo, "当前可享受%s特权.", name.c_str());
    } else {
        NSGameHelper::setText(m_pVipInfo, "vip等级已达到最高.");
    }
}

void QX_ShopIngots::onEnter() {
    QX_ShopPageBase::onEnter();
    QX_RoleSoundSystem::getInstance()->playRoleSound(kEnterSound);
}

unsigned int QX_ShopIngots::numberOfCellsInTableView(kite::TableView*) { return static_cast<unsigned int>(buyable_.size()); }

kite::TableViewCell* QX_ShopIngots::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    // An index past the end of the list becomes a null goods pointer, which is handed to the goods
    // cell and not read here.
    QX_ShopGoodsItem* goods = idx < buyable_.size() ? buyable_[idx].get() : nullptr;
    kite::TableViewCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    // A dequeued cell is refilled when its tagged child is a VIP goods cell. Otherwise the cell is
    // emptied and given a new one, so two goods cells do not end up in one table cell.
    QX_ShopSubItem* item = cell != nullptr ? dynamic_cast<QX_VIPShopSubItem*>(cell->childByTag(kGoodsCellTag)) : nullptr;
    if (item != nullptr) {
        item->refill(getShopID(), goods);
    } else {
        if (cell == nullptr) cell = kite::TableViewCell::create();
        cell->removeAllChildren();
        item = QX_VIPShopSubItem::create(getShopID(), goods, 0, false);
        if (item != nullptr) cell->addChild(item, 0, kGoodsCellTag);
    }
    // Runs after the refill as well as after the creation, so the buy-ten button is hidden
    // whichever way the cell was filled.
    if (item != nullptr) NSGameHelper::setShown(item->getBuyTenItem(), false);
    return cell;
}

void QX_ShopIngots::onMsgRecv(kite::Object*, SocketResponse* response) {
    QX_MsgBuffer* b = response != nullptr ? response->getMsgBuffer() : nullptr;
    unsigned short id = 0;
    if (b == nullptr || !b->readReplyId(id)) return;
    // Handled before the gift interface is looked up, so the goods list is redrawn even when
    // function 103 is not registered.
    if (id == 10705) {
        unsigned char result = 0;
        if (b->readU8(&result) && result == 1) onResetWnd();
        return;
    }
    QX_IngotsShopInterface* gift = giftFunction();
    if (gift == nullptr) return;
    if (id == 11014) {
        showGift();
        return;
    }
    // Of the three registered ids, 11016 is the one left here. The waiting indicator goes before
    // the drawn state is tested, so a claim that was not granted also clears it and leaves the
    // button as it was.
    QX_Message::sharedQX_Message()->removeALLMessage();
    if (gift->getDrawn() == 0 || !daily_) return;
    daily_->setReceiveEnable(false);
    QX_LayerRewardMore* shown = QX_LayerRewardMore::create(gift->getMailReward()->converIDNUM2RewardTempleteValue());
    if (shown == nullptr) return;
    shown->setShowRoleInfoPanel(false);
    pushWindow(shown, false);
}

void QX_ShopIngots::onCloseClicked(kite::Object*) { NSGameFunction::CCFunctionInterface::goFunctionHome(); }

void QX_ShopIngots::onVipClicked(kite::Object*) {
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    if (scene == nullptr) return;
    // The window is added to the running scene and not to this page, so nothing opens while no
    // scene is running.
    if (QX_LayerVipInfo* vip = QX_LayerVipInfo::create(this)) scene->addChild(vip, kWindowZ);
}
