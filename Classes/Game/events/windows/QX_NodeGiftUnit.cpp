/*
 * Shows one gift as a row and sends its claim to the enclosing window. The gift's type picks the
 * layout once, in init; loading it fills the node members, and onResetWnd then draws from the
 * retained gift. refill comes back in at that drawing step, so a row can change its gift but not
 * its layout. A press on the button goes up the node tree to the gift window, while a touched item
 * icon puts its detail on the running scene.
 */
#include "QX_NodeGiftUnit.h"

#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_LayerItemDetail.h"
#include "QX_LayerMainGift.h"
#include "QX_NodeItem.h"
#include "QX_RewardIconRow.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/ui/ControlButton.h"

namespace {
// Zero on both sides until getUnitSize() has measured a row; shared by the whole class.
kite::Size g_unitSize;
}

const kite::LayoutDeclaration& QX_NodeGiftUnit::declaration() {
    typedef QX_NodeGiftUnit L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("size", &L::m_pSize)
                                                 .size(560, 190)
                                                 .member("m_pNodePos", &L::m_pNodePos)
                                                 .member("m_pLabelNeedValue", &L::m_pLabelNeedValue)
                                                 .member("m_pBtGive", &L::m_pBtGive)
                                                 .on("onCommitClicked")
                                                 .controlHandler("onCommitClicked", &L::onCommitClicked)
                                                 .build();
    return d;
}

QX_NodeGiftUnit* QX_NodeGiftUnit::create(QX_DailyRewrd* gift) { return kite::createAutoreleased<QX_NodeGiftUnit>(gift); }

const char* QX_NodeGiftUnit::layoutOf(int type) {
    switch (type) {
        case 1: return kTimeLayout;
        case 2: return kLevelLayout;
        default: return kLoginLayout;
    }
}

bool QX_NodeGiftUnit::init(QX_DailyRewrd* gift) {
    if (!QX_ResWindow::init()) return false;
    // Gift and layout are stored before loading because onResetWnd and later refill calls read
    // them. A null gift takes the login layout.
    gift_ = gift;
    layout_ = gift != nullptr ? layoutOf(gift->getType()) : kLoginLayout;
    kite::Node* root = loadResource(layout_);
    if (root == nullptr) return false;
    addChild(root);
    // Must follow loadResource, which binds m_pSize; without that node the row keeps its earlier
    // content size.
    if (m_pSize) setContentSize(m_pSize->contentSize());
    onResetWnd();
    return true;
}

bool QX_NodeGiftUnit::refill(QX_DailyRewrd* gift) {
    // Compares pointers, not text. Both sides come from layoutOf or kLoginLayout, so one layout
    // means one pointer: a row measured or built without a gift accepts a gift of type 3 but
    // refuses types 1 and 2.
    if (gift == nullptr || layoutOf(gift->getType()) != layout_) return false;
    gift_ = gift;
    onResetWnd();
    return true;
}

kite::Size QX_NodeGiftUnit::getUnitSize() {
    // A probe that fails leaves a 0 side, so the next call measures again. The RefPtr keeps the
    // autoreleased row alive while its size is read.
    if (g_unitSize.width == 0 || g_unitSize.height == 0) {
        kite::RefPtr<QX_NodeGiftUnit> probe(create(nullptr));
        if (probe && probe->m_pSize) g_unitSize = probe->m_pSize->contentSize();
    }
    return g_unitSize;
}

const char* QX_NodeGiftUnit::titleOf(const QX_DailyRewrd* gift) {
    static const char* const kTaken = "已领取";
    static const char* const kClaim = "领取奖励";
    static const char* const kNotYet = "不可领取";
    // The gift must not be null. The taken flag outranks the value tests below.
    if (gift->getIsGet()) return kTaken;
    // With a need of 5, a now value of 4 gives kNotYet, 5 gives kClaim and 6 gives kTaken, even
    // though the taken flag is not set.
    if (gift->getType() == 3) {
        if (gift->getNowValue() < gift->getNeedValue()) return kNotYet;
        if (gift->getNowValue() == gift->getNeedValue()) return kClaim;
        return kTaken;  // the day has gone by
    }
    return gift->getEnable() ? kClaim : kNotYet;
}

void QX_NodeGiftUnit::onResetWnd() {
    if (!gift_) {
        // Only the icons are cleared; the title, the need text and the button's enabled state stay
        // as they were.
        if (m_pNodePos) m_pNodePos->removeAllChildren();
        return;
    }
    QX_DailyRewrd* gift = gift_.get();
    NSGameHelper::setControlButtonTitleAllState(m_pBtGive, titleOf(gift));

    // The row passes itself as delegate, which is how a touched item icon reaches onClicked.
    QX_RewardIconRow::fill(m_pNodePos, gift->getMailRewards()->converIDNUM2RewardTempleteValue(), kItemY, kPetY, this);

    const int need = static_cast<int>(gift->getNeedValue());
    switch (gift->getType()) {
        case 1: NSGameHelper::setText(m_pLabelNeedValue, NSGameHelper::convertDeltaTime2String(need)); break;
        case 2: NSGameHelper::setFormattedText(m_pLabelNeedValue, "%d级", need); break;
        case 3: NSGameHelper::setFormattedText(m_pLabelNeedValue, "%d天", need); break;
        // Any other type leaves the label's present text in place.
        default: break;
    }
    NSGameHelper::setEnabled(m_pBtGive, gift->getEnable());
}

void QX_NodeGiftUnit::onCommitClicked(kite::Object*, unsigned int) {
    if (!gift_) return;
    QX_LayerMainGift* window = NSGameHelper::findAncestor<QX_LayerMainGift>(this);
    // A row outside a gift window has nobody to send the claim, so the press does nothing.
    if (window == nullptr) return;
    window->cs_daily_reward_get(gift_->getType(), gift_->getNeedValue());
}

void QX_NodeGiftUnit::onClicked(QX_NodeItem* icon) {
    if (icon == nullptr) return;
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    if (scene == nullptr) return;
    if (QX_LayerItemDetail* detail = QX_LayerItemDetail::createByType(icon->getItemType())) scene->addChild(detail, kDetailZ);
}
