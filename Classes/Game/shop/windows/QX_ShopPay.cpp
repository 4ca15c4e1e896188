/*
 * Builds the recharge page: the VIP line, a first-pay gift and a row for each pay template, placed
 * in a scroll view instead of the base's table. Three layouts bind into this one object, so
 * readWith() chooses the declaration for each load, and the row and gift members are used between
 * a read and the clearing that follows it. create() runs init() and then onResetWnd(), which calls
 * initContianer(); replies rebuild the rows through that same method. A buy click finds its
 * template by the button's tag.
 */
#include "QX_ShopPay.h"

#include <cstdio>
#include <string>
#include <utility>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_FirstPayTemplete.h"
#include "QX_FunctionMgr.h"
#include "QX_GVMgr.h"
#include "QX_InCharge.h"
#include "QX_LayerItemDetail.h"
#include "QX_LayerPetDetail.h"
#include "QX_LayerVipInfo.h"
#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeRewardItem.h"
#include "QX_NodeRewardPet.h"
#include "QX_PayShopInterface.h"
#include "QX_PayTemplete.h"
#include "QX_RoleData.h"
#include "QX_RoleSoundSystem.h"
#include "SocketResponse.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"
#include "kite/ui/ScrollView.h"

QX_ShopPay::QX_ShopPay() {
    QX_RoleData::getInstance();  // the player record reads the pay pushes first
    replies_.start();
    QX_GVMgr::getInstance()->registDelegate(this);
}

QX_ShopPay::~QX_ShopPay() {
    // getInstance() is called just while the manager is alive, so a page destroyed after the
    // manager does not touch it.
    if (QX_GVMgr::isAlive()) QX_GVMgr::getInstance()->unregistDelegate(this);
}

QX_ShopPay* QX_ShopPay::create() {
    QX_ShopPay* page = kite::createAutoreleased<QX_ShopPay>();
    if (page != nullptr) page->onResetWnd();
    return page;
}

const kite::LayoutDeclaration& QX_ShopPay::declaration() {
    typedef QX_ShopPay L;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<L>()
                                                    .member("shopPage5", &L::shopPage5)
                                                    .member("m_pVipInfo", &L::m_pVipInfo)
                                                    .member("shopPayPanel", &L::shopPayPanel)
                                                    .size(600, 700)
                                                    .menuHandler("onVipClicked", &L::onVipClicked)
                                                    .menuHandler("onCloseClick", &L::onCloseClick)
                                                    .build();
    return decl;
}

// Each row read binds these members again, so they point into the row read last until
// clearRowMembers() runs.
const kite::LayoutDeclaration& QX_ShopPay::rowDeclaration() {
    typedef QX_ShopPay L;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<L>()
                                                    .member("cellSize", &L::cellSize)
                                                    .size(600, 120)
                                                    .member("gold", &L::gold)
                                                    .member("bonus", &L::bonus)
                                                    .member("price", &L::price)
                                                    .member("firstPay", &L::firstPay)
                                                    .member("scrollmenu", &L::scrollmenu)
                                                    .member("buyButton", &L::buyButton)
                                                    .on("onBuyClicked")
                                                    .member("DoubleRewad", &L::DoubleRewad)
                                                    .member("rmb", &L::rmb)
                                                    .member("m_pIcon", &L::m_pIcon)
                                                    .menuHandler("onBuyClicked", &L::onBuyClicked)
                                                    .build();
    return decl;
}

// The four detail buttons share one handler; fillGift() gives them different tags so that the
// handler can tell which one was touched.
const kite::LayoutDeclaration& QX_ShopPay::giftDeclaration() {
    typedef QX_ShopPay L;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<L>()
                                                    .member("bonus_node0", &L::bonus_node0)
                                                    .member("bonus_node1", &L::bonus_node1)
                                                    .member("bonus_node2", &L::bonus_node2)
                                                    .member("bonus_node3", &L::bonus_node3)
                                                    .member("detail_btn_0", &L::detail_btn_0)
                                                    .on("onDetailClicked")
                                                    .member("detail_btn_1", &L::detail_btn_1)
                                                    .on("onDetailClicked")
                                                    .member("detail_btn_2", &L::detail_btn_2)
                                                    .on("onDetailClicked")
                                                    .member("detail_btn_3", &L::detail_btn_3)
                                                    .on("onDetailClicked")
                                                    .menuHandler("onDetailClicked", &L::onDetailClicked)
                                                    .build();
    return decl;
}

// Answers with the declaration of the read in progress, and with the page's own between reads.
const kite::LayoutDeclaration* QX_ShopPay::layoutDeclaration() const { return reading_ ? reading_ : &declaration(); }

std::vector<const kite::LayoutDeclaration*> QX_ShopPay::layoutDeclarations() const {
    return {&declaration(), &rowDeclaration(), &giftDeclaration()};
}

kite::Node* QX_ShopPay::readWith(const kite::LayoutDeclaration& decl, const char* file) {
    // Set before the load and cleared straight after it. If it stayed set, layoutDeclaration()
    // would go on answering with a row's or the gift's declaration once the read was over.
    reading_ = &decl;
    kite::Node* root = loadResource(file);
    reading_ = nullptr;
    return root;
}

bool QX_ShopPay::init() {
    if (!QX_ShopPageBase::init()) return false;
    // An unread layout does not fail init(): shopPayPanel then stays null, and initContianer()
    // logs that and builds nothing.
    if (kite::Node* root = readWith(declaration(), kLayoutFile)) addChild(root);
    setPageNode(shopPage5);
    setContainer(shopPayPanel);
    setShopID(shopIdOfRow(kShopRow));
    // The base stretches the container when it builds its table, a step this page's onResetWnd()
    // does not run, so the stretching is done here. It has to come before initContianer(), which
    // takes the view size from the container.
    NSGameHelper::adjustScrollNode(shopPayPanel);
    return true;  // the rows are built by the redraw that create() runs next
}

// Does not call the base version, so no table is built and the shop record is not looked up.
void QX_ShopPay::onResetWnd() {
    const int vip = QX_RoleData::getInstance()->getVipLevel();
    if (vip < kTopVip) {
        const std::string name = QX_RoleData::getVipShowName(vip);
        NSGameHelper::setFormattedText(m_pVipInfo, "当前可享受%s特权.", name.c_str());
    } else {
        NSGameHelper::setText(m_pVipInfo, "vip等级已达到最高.");
    }
    initContianer();
}

void QX_ShopPay::onEnter() {
    QX_ShopPageBase::onEnter();
    QX_RoleSoundSystem::getInstance()->playRoleSound(kEnterSound);
}

void QX_ShopPay::onMsgRecv(kite::Object*, SocketResponse* response) {
    QX_MsgBuffer* b = response != nullptr ? response->getMsgBuffer() : nullptr;
    unsigned short id = 0;
    if (b == nullptr || !b->readReplyId(id)) return;
    // 10111 renews the VIP line as well as the rows; the other replies registered here rebuild
    // just the rows. The player record registered before this page, so the rebuild works with what
    // that record has already read.
    if (id == 10111)
        onResetWnd();
    else
        initContianer();
}

int QX_ShopPay::get_int32_pos_bit(int value, int n) {
    // Positions count from 1: for the value 5 (binary 101), n = 1 and n = 3 give 1 and n = 2 gives
    // 0. Anything outside 1 to 32 gives 0, which also keeps the shift count within the width of
    // the type.
    if (n < 1 || n > 32) return 0;
    return static_cast<int>((static_cast<unsigned int>(value) >> (n - 1)) & 1u);
}

// Runs before a row is read, so that a node absent from the layout stays null instead of pointing
// into the previous row, and after the row is filled, so that no pointer is left to a row that a
// later rebuild removes.
void QX_ShopPay::clearRowMembers() {
    cellSize = nullptr;
    gold = nullptr;
    bonus = nullptr;
    price = nullptr;
    firstPay = nullptr;
    buyButton = nullptr;
    DoubleRewad = nullptr;
    rmb = nullptr;
    scrollmenu = nullptr;
    m_pIcon = nullptr;
}

void QX_ShopPay::fillGift() {
    kite::Node* places[kGiftPlaces] = {bonus_node0, bonus_node1, bonus_node2, bonus_node3};
    kite::MenuItem* details[kGiftPlaces] = {detail_btn_0, detail_btn_1, detail_btn_2, detail_btn_3};
    // The tag is the place's index in the first-pay list, and onDetailClicked() uses it to find
    // the reward. Buttons are tagged even where the list has no reward for them.
    for (int k = 0; k < kGiftPlaces; ++k)
        if (details[k] != nullptr) details[k]->setTag(k);
    kite::ObjectArray* rewards = QX_RoleData::getInstance()->getFirstPayArray();
    const unsigned int n = rewards != nullptr ? rewards->count() : 0;
    // Stops at the shorter of the list and the places: rewards beyond the last place are not
    // shown, and places beyond the last reward keep what the layout put there.
    for (unsigned int k = 0; k < n && k < static_cast<unsigned int>(kGiftPlaces); ++k) {
        auto* reward = dynamic_cast<QX_FirstPayTemplete*>(rewards->objectAtIndex(k));
        kite::Node* place = places[k];
        if (reward == nullptr || place == nullptr) continue;
        place->removeAllChildren();
        const auto id = static_cast<unsigned short>(reward->getID());
        const auto num = static_cast<unsigned int>(reward->getNum());
        kite::Node* cell = reward->getType() == 1 ? static_cast<kite::Node*>(QX_NodeRewardItem::create(id, num, false))
                                                  : static_cast<kite::Node*>(QX_NodeRewardPet::create(id, num, false));
        if (cell != nullptr) place->addChild(cell);
    }
    // The pointers are dropped once used, because the next rebuild removes the gift's nodes from
    // the content.
    bonus_node0 = bonus_node1 = bonus_node2 = bonus_node3 = nullptr;
    detail_btn_0 = detail_btn_1 = detail_btn_2 = detail_btn_3 = nullptr;
}

// Rebuilds the whole list from the player record on each call. The scroll view and the measured
// row size are what it keeps from one call to the next.
void QX_ShopPay::initContianer() {
    kite::Node* container = getContainer();
    if (container == nullptr) {
        QX_LOG("QX_ShopPay: the page has no list area");
        return;
    }
    // 1. The scroll view, made once.
    const kite::Size view = container->contentSize();
    if (!scroll_) {
        scroll_ = kite::ScrollView::create(view);
        if (!scroll_) return;
        container->addChild(scroll_.get());
    } else {
        scroll_->setViewSize(view);
    }
    kite::Node* content = scroll_->container();
    if (content == nullptr) return;
    content->removeAllChildren();
    scroll_->setDirection(kite::ScrollDirection::Vertical);
    // rows_ holds references of its own, so it must be emptied along with the content. Old rows
    // left in it would upset the swapping in step 4, which counts its slots from 0.
    rows_.clear();
    gift_.reset();

    // 2. The row size, read from the row layout the first time (the layout does not change).
    if (!rowSizeRead_) {
        clearRowMembers();
        // This row is read for measuring and is not added to the content.
        readWith(rowDeclaration(), kRowLayout);
        // The node's scale counts: a 600 by 120 node scaled by 0.5 gives rows of 300 by 60.
        if (cellSize != nullptr)
            rowSize_ = kite::Size(cellSize->contentSize().width * cellSize->scaleX(),
                                  cellSize->contentSize().height * cellSize->scaleY());
        // Set even when the layout has no cellSize node, so the measuring is not tried again and
        // rowSize_ keeps the value it had.
        rowSizeRead_ = true;
        clearRowMembers();
    }
    const float w = rowSize_.width;
    const float h = rowSize_.height;

    QX_RoleData* role = QX_RoleData::getInstance();
    kite::ObjectArray* templates = role->getPayTempleteArray();
    const unsigned int n = templates != nullptr ? templates->count() : 0;
    // The upper edge of the next row, with y counted upwards from the bottom of the content. With
    // 6 templates and h = 120 it starts at 720; the first row is centred at 660 and top moves down
    // to 600.
    float top = static_cast<float>(n) * h;
    const float contentWidth = view.width;
    float contentHeight = 0.0f;

    // 3. The first-pay gift while nothing was paid.
    if (role->getGoldPay() == 0) {
        // Opens a slot above the rows. With 6 templates and h = 120, top goes from 720 to 840, the
        // gift is centred at 780, and top returns to 720 for the first row. The slot adds to the
        // content height even when the gift layout cannot be read.
        top += h;
        if (kite::Node* gift = readWith(giftDeclaration(), kGiftLayout)) {
            gift->setPosition(kite::Point(w / 2, top - h / 2));
            content->addChild(gift);
            gift_ = gift;
            fillGift();
        }
        top -= h;
        contentHeight += h;
    }

    // 4. One row per template; rows whose first extra is still open move up.
    NSGameFunction::CCFunctionInterface* function = NSGameFunction::CCFunctionInterface::registered(kPayShopFunction);
    auto* payShop = dynamic_cast<QX_PayShopInterface*>(function);
    const unsigned int mask = role->getPayInfoId();
    // The number of rows moved up so far, and so the slot in rows_ that the next row with an open
    // extra takes.
    size_t j = 0;
    for (unsigned int i = 0; i < n; ++i) {
        auto* pay = dynamic_cast<QX_PayTemplete*>(templates->objectAtIndex(i));
        clearRowMembers();
        kite::Node* row = readWith(rowDeclaration(), kRowLayout);
        if (pay == nullptr || row == nullptr) {
            QX_LOG("QX_ShopPay: pay template %u has no row", i);
            clearRowMembers();
            continue;
        }
        row->setPosition(kite::Point(w / 2, top - h / 2));
        top -= h;
        content->addChild(row);
        rows_.push_back(kite::RefPtr<kite::Node>(row));
        NSGameHelper::setText(rmb, "￥");
        // The row's menu leaves touches unswallowed, so a drag that begins on the buy button can
        // still reach the scroll view.
        if (scrollmenu != nullptr) scrollmenu->setSwallowsTouches(false);
        if (m_pIcon != nullptr) NSGameHelper::creatMaskSprite(m_pIcon, nullptr, false);
        contentHeight += h;

        NSGameHelper::setFormattedText(gold, "%d宝石", pay->getGold());
        if (gold != nullptr) {
            gold->setHorizontalAlignment(kite::TextHAlign::Left);
            // With the anchor on its left edge, the label starts at the price label's x and grows
            // to the right, so a longer amount does not shift where it begins.
            gold->setAnchor(kite::Point(0.0f, 0.5f));
            gold->setOutline(kite::Color3B(0, 0, 0), 1.0f);
            if (price != nullptr) gold->setPosition(kite::Point(price->position().x, gold->position().y));
        }
        NSGameHelper::setShown(bonus, false);
        // The id modulo 1000 is the bit position, counted from 1: an id of 1003 tests bit 3, which
        // has the value 4 in the mask. A multiple of 1000 gives position 0, which reads as not
        // used.
        const int used = get_int32_pos_bit(static_cast<int>(mask), pay->getID() % 1000);
        if (used == 1) {
            NSGameHelper::setShown(firstPay, false);
        } else {
            if (pay->getExtreward() > 0) {
                NSGameHelper::setShown(firstPay, true);
                // Replaces the amount written above: 300 with an extra of 30 is shown as 330.
                NSGameHelper::setFormattedText(gold, "%d宝石", pay->getGold() + pay->getExtreward());
                const size_t a = rows_.size() - 1;
                // Position and slot are swapped together, so that rows_ stays in the order seen on
                // screen. If A and B have no open extra and C has, C trades places with A, giving
                // C, B, A; an open D then trades with B, giving C, D, A, B. Open rows keep their
                // order among themselves, while the others may not.
                if (a != j) {
                    const kite::Point at = rows_[a]->position();
                    rows_[a]->setPosition(rows_[j]->position());
                    rows_[j]->setPosition(at);
                    std::swap(rows_[a], rows_[j]);
                }
                ++j;
            } else {
                NSGameHelper::setShown(firstPay, false);
            }
            // When a function is registered for the pay shop, the multiplier overrules the choice
            // made above: the mark shows if the multiplier is not 0, whether or not the template
            // has an extra. A registered function of another type leaves payShop null and hides
            // the mark. With nothing registered, the extra decides alone.
            if (function != nullptr) NSGameHelper::setShown(firstPay, payShop != nullptr && payShop->getDayPayMul() != 0);
        }
        NSGameHelper::setFormattedText(price, "%.2f", static_cast<double>(static_cast<float>(pay->getPrice())));
        // The tag carries the template's id to onBuyClicked(), which has no other link to the row.
        if (buyButton != nullptr) buyButton->setTag(pay->getID());
        clearRowMembers();
    }

    // 5. The content starts at its top.
    scroll_->setContentSize(kite::Size(contentWidth, contentHeight));
    // Lines up the top of the content with the top of the view. With a view of 700, a content of
    // 840 gets -140 and one of 480 gets 220, so a short list also hangs from the top. Each rebuild
    // does this, so the player's scroll position is not kept.
    content->setPosition(kite::Point(0.0f, view.height - contentHeight));
}

void QX_ShopPay::onBuyClicked(kite::Object* sender) {
    auto* node = dynamic_cast<kite::Node*>(sender);
    const int t = node != nullptr ? node->tag() : 0;
    QX_LOG("onBuyClicked TAG:%d", t);
    // The chosen id and the charging flag are in place before setPay() is called, so code that
    // runs during that call can already read them.
    QX_RoleData::getInstance()->setCurPayID(static_cast<unsigned int>(t));
    NSDataExchange::g_bInCharge = true;
    QX_GVMgr::getInstance()->setPay(std::to_string(t).c_str(), 1);
}

void QX_ShopPay::onDetailClicked(kite::Object* sender) {
    auto* node = dynamic_cast<kite::Node*>(sender);
    if (node == nullptr) return;
    const int t = node->tag();
    kite::ObjectArray* rewards = QX_RoleData::getInstance()->getFirstPayArray();
    // The list is fetched again at the click and may be shorter than the number of places. A
    // button whose place has no reward still has its tag, so it ends here and opens nothing.
    if (rewards == nullptr || t < 0 || static_cast<unsigned int>(t) >= rewards->count()) return;
    auto* reward = dynamic_cast<QX_FirstPayTemplete*>(rewards->objectAtIndex(static_cast<unsigned int>(t)));
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    if (reward == nullptr || scene == nullptr) return;
    kite::Node* window = nullptr;
    if (reward->getType() != 0)
        window = QX_LayerItemDetail::createByType(static_cast<unsigned short>(reward->getID()));
    else
        window = QX_LayerPetDetail::create(reward->getID(), 1);
    // Added to the running scene and not to the page's list, so a reply that rebuilds the rows
    // does not remove the open window.
    if (window != nullptr) scene->addChild(window, kWindowZ);
}

void QX_ShopPay::onVipClicked(kite::Object*) {
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    if (scene == nullptr) return;
    if (QX_LayerVipInfo* vip = QX_LayerVipInfo::create(this)) scene->addChild(vip, kWindowZ);
}

void QX_ShopPay::onCloseClick(kite::Object*) { NSGameFunction::CCFunctionInterface::goFunctionHome(); }
