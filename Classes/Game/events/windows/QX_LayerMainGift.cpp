/*
 * Runs the gifts window as one table that is pointed at a different list when the gift kind
 * changes. init and the tab clicks meet in go2Page, which sets page_ and source_ and then calls
 * onResetWnd to refresh the table, the badges and the online-time tab. A claim leaves through
 * cs_daily_reward_get, and its reply comes back through onMsgDeliver to sc_daily_reward_get, which
 * marks the gift and redraws. The interface has to be stored with setDataSource before init,
 * because init picks the first page from it.
 */
#include "QX_LayerMainGift.h"

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_DailyRewrd.h"
#include "QX_DailyRewrdInfo.h"
#include "QX_FunctionMgr.h"
#include "QX_GiftLevelDataSource.h"
#include "QX_LayerChatMain.h"
#include "QX_LayerRewardMore.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_NodeGiftUnit.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/MenuItem.h"

// Built once, on the first call. The string in an on() repeats the one in a menuHandler() below
// it, so the two have to be changed together.
const kite::LayoutDeclaration& QX_LayerMainGift::declaration() {
    typedef QX_LayerMainGift L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("m_pBtn0", &L::m_pBtn0)
                                                 .on("onGiftClicked0")
                                                 .member("m_pBtn1", &L::m_pBtn1)
                                                 .on("onGiftClicked1")
                                                 .member("m_pBtn2", &L::m_pBtn2)
                                                 .on("onGiftClicked2")
                                                 .member("m_pNodeNum0", &L::m_pNodeNum0)
                                                 .member("m_pNodeNum1", &L::m_pNodeNum1)
                                                 .member("m_pNodeNum2", &L::m_pNodeNum2)
                                                 .member("m_pLabelNum0", &L::m_pLabelNum0)
                                                 .member("m_pLabelNum1", &L::m_pLabelNum1)
                                                 .member("m_pLabelNum2", &L::m_pLabelNum2)
                                                 .member("m_pContainer", &L::m_pContainer)
                                                 .size(560, 600)
                                                 .member("m_pSpriteGiftTime", &L::m_pSpriteGiftTime)
                                                 .member("m_pLableGiftTime", &L::m_pLableGiftTime)
                                                 .menuHandler("onCloseClick", &L::onCloseClick)
                                                 .menuHandler("onGiftClicked0", &L::onGiftClicked0)
                                                 .menuHandler("onGiftClicked1", &L::onGiftClicked1)
                                                 .menuHandler("onGiftClicked2", &L::onGiftClicked2)
                                                 .build();
    return d;
}

// Replies are taken from here on, before init has chosen a page; a redraw that early ends at once
// in onResetWnd, as source_ is still null.
QX_LayerMainGift::QX_LayerMainGift() {
    replies_.start();
    setShowRoleInfoPanel(false);
    QX_LayerChatMain::SetChatMainVisible(false, kKey);
}

QX_LayerMainGift::~QX_LayerMainGift() = default;

QX_GiftsInterface* QX_LayerMainGift::gifts() const { return dynamic_cast<QX_GiftsInterface*>(getDataSource()); }

// A refused source, null included, returns before storeDataSource, so the one stored earlier stays
// in place.
bool QX_LayerMainGift::setDataSource(NSGameFunction::CCFunctionDataSource* dataSource) {
    if (dynamic_cast<QX_GiftsInterface*>(dataSource) == nullptr) return false;
    storeDataSource(dataSource);
    return true;
}

bool QX_LayerMainGift::init() {
    if (!QX_FunctionMainWnd::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    NSGameHelper::adjustScrollNode(m_pContainer);
    QX_GiftsInterface* source = gifts();
    QX_DailyRewrdInfo* online = source != nullptr ? source->getInfoByType(kGiftTypeFirst) : nullptr;
    go2Page(online != nullptr && online->getUnGetCount() > 0 ? kGiftTypeFirst : kGiftTypeSecond);
    return true;
}

// An index outside 0 to 2 gives null. getBadge and getBadgeLabel use the same order, so one index
// means the same tab in all three.
kite::MenuItem* QX_LayerMainGift::getTab(int index) const {
    kite::MenuItem* tabs[] = {m_pBtn0, m_pBtn1, m_pBtn2};
    return index >= 0 && index < 3 ? tabs[index] : nullptr;
}

kite::Node* QX_LayerMainGift::getBadge(int index) const {
    kite::Node* badges[] = {m_pNodeNum0, m_pNodeNum1, m_pNodeNum2};
    return index >= 0 && index < 3 ? badges[index] : nullptr;
}

kite::TtfLabel* QX_LayerMainGift::getBadgeLabel(int index) const {
    kite::TtfLabel* labels[] = {m_pLabelNum0, m_pLabelNum1, m_pLabelNum2};
    return index >= 0 && index < 3 ? labels[index] : nullptr;
}

void QX_LayerMainGift::go2Page(int type) {
    // page_ starts at 0, which is neither page init asks for, so the first call gets through. It
    // is set before onResetWnd, which reads it and may call back here for the level page.
    if (type == page_) return;
    page_ = type;
    NSGameHelper::setEnabled(m_pBtn0, type != kGiftTypeFirst);
    NSGameHelper::setEnabled(m_pBtn1, type != kGiftTypeThird);
    NSGameHelper::setEnabled(m_pBtn2, type != kGiftTypeSecond);
    QX_GiftsInterface* source = gifts();
    source_ = source != nullptr ? source->getDataSourceByType(static_cast<EGiftType>(type)) : nullptr;
    onResetWnd();
}

void QX_LayerMainGift::onResetWnd() {
    if (!source_) return;
    // Made at the first redraw that has a source and a container, then reused for the other pages
    // by swapping its source. Without a table the badges and tabs below are still updated.
    if (!table_ && m_pContainer) table_ = NSGameHelper::addVerticalTable(m_pContainer, source_.get());
    if (table_) {
        table_->setDataSource(source_.get());
        // Sorting comes before reloadData so that the rows are read in the new order.
        if (page_ == kGiftTypeFirst || page_ == kGiftTypeSecond) source_->sortData();
        table_->reloadData();
    }
    QX_GiftsInterface* source = gifts();
    if (source == nullptr) return;
    // Tabs in layout order: online time, login days, level.
    const EGiftType kinds[] = {kGiftTypeFirst, kGiftTypeThird, kGiftTypeSecond};
    for (int i = 0; i < 3; ++i) {
        QX_DailyRewrdInfo* kind = source->getInfoByType(kinds[i]);
        const int count = kind != nullptr ? kind->getEnableCount() : 0;
        NSGameHelper::setShown(getBadge(i), count >= 1);
        if (count >= 1) NSGameHelper::setFormattedText(getBadgeLabel(i), "%d", count);
    }
    QX_DailyRewrdInfo* online = source->getInfoByType(kGiftTypeFirst);
    // This counts gifts not taken, while the badge counts claimable ones. With one gift left that
    // cannot be claimed yet, the badge is hidden but the tab stays.
    const bool onlineLeft = online != nullptr && online->getUnGetCount() > 0;
    NSGameHelper::setShown(m_pBtn0, onlineLeft);
    NSGameHelper::setShown(m_pSpriteGiftTime, onlineLeft);
    NSGameHelper::setShown(m_pLableGiftTime, onlineLeft);
    // go2Page calls onResetWnd again from inside this one. By then page_ is the level page, so
    // this test fails and the nesting ends there.
    if (!onlineLeft && page_ == kGiftTypeFirst) go2Page(kGiftTypeSecond);
}

void QX_LayerMainGift::redrawKeepingOffset() {
    if (!table_) {
        onResetWnd();
        return;
    }
    // onResetWnd reloads the table, so the offset is read before it and put back after it.
    const kite::Point offset = table_->contentOffset();
    onResetWnd();
    table_->setContentOffset(offset, false);
}

void QX_LayerMainGift::onMsgDeliver(int messageId, QX_MsgBuffer* buffer) {
    // Comes before the branches because the claim reply may show a message of its own, which a
    // later call would close.
    QX_Message::sharedQX_Message()->removeALLMessage();
    if (messageId == QX_GiftsInterface::kGiftsInfo.replyId) {
        redrawKeepingOffset();
    } else if (messageId == QX_GiftsInterface::kGiftGet.replyId) {
        sc_daily_reward_get(buffer);
    } else if (messageId == QX_GiftsInterface::kLevelPush) {
        if (page_ == kGiftTypeSecond) redrawKeepingOffset();
    }
}

void QX_LayerMainGift::sc_daily_reward_get(QX_MsgBuffer* buffer) {
    if (buffer == nullptr) return;
    unsigned char type = 0, result = 0;
    unsigned int need = 0;
    // A body that ends early returns here, before a gift is looked up or changed.
    if (!buffer->readU8(&type) || !buffer->readU32(&need) || !buffer->readU8(&result)) return;
    QX_Message* messages = QX_Message::sharedQX_Message();
    switch (result) {
        case 0: {
            messages->removeALLMessage();
            QX_GiftsInterface* source = gifts();
            QX_DailyRewrdInfo* kind = source != nullptr ? source->findKind(type) : nullptr;
            kite::RefPtr<QX_DailyRewrd> gift(kind != nullptr ? kind->getRewardByNeedValue(static_cast<int>(need)) : nullptr);
            if (!gift) return;
            // Marked before the redraw, so that the counts, the sorting and the online-time tab
            // already see the gift as taken.
            gift->setIsGet(true);
            redrawKeepingOffset();
            QX_LayerRewardMore* shown = QX_LayerRewardMore::create(gift->getMailRewards()->converIDNUM2RewardTempleteValue());
            if (shown == nullptr) return;
            shown->setShowRoleInfoPanel(false);
            pushWindow(shown, false);
            return;
        }
        case 1: messages->showMessage("已领取"); return;
        case 2:
            // Every branch of this inner switch returns, default included, so an unlisted kind
            // shows nothing and does not fall into case 3.
            switch (type) {
                case 1: messages->showMessage("在线时长不足"); return;
                case 2: messages->showMessage("等级不足"); return;
                case 3: messages->showMessage("连续登陆天数不足"); return;
                default: return;
            }
        case 3: messages->showMessage("无此礼包配置"); return;
        default: return;
    }
}

void QX_LayerMainGift::cs_daily_reward_get(unsigned char type, unsigned int need) {
    QX_GiftsInterface* source = gifts();
    // Tested before the blocker goes up, so that input is not blocked for a request that is never
    // sent.
    if (source == nullptr) return;
    QX_Message::sharedQX_Message()->showMessage(kClaimBlockSeconds);
    source->cs_daily_reward_get(type, need);
}

void QX_LayerMainGift::onCloseClick(kite::Object* sender) { QX_FunctionMgr::getInstance()->goFunction(kHomeType, sender); }
void QX_LayerMainGift::onGiftClicked0(kite::Object*) { go2Page(kGiftTypeFirst); }
// Button 1 opens kind 3 and button 2 opens kind 2: the number in a handler's name is the tab's
// place, not the gift kind.
void QX_LayerMainGift::onGiftClicked1(kite::Object*) { go2Page(kGiftTypeThird); }
void QX_LayerMainGift::onGiftClicked2(kite::Object*) { go2Page(kGiftTypeSecond); }
