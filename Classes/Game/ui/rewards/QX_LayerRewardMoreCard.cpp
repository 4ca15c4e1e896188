/*
 * Shows reward cards in a horizontally scrolling popup. init loads the layout and puts an empty
 * scroll into the container; setRewards then fills that scroll and can be called again with
 * another list. Confirming removes the window from its parent and completes the open tutorial
 * step.
 */
#include "QX_LayerRewardMoreCard.h"

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_LayerRewardCardContainer.h"
#include "QX_LayerUnTouchable.h"
#include "QX_RewardPopupSupport.h"
#include "QX_TutorialMgr.h"
#include "kite/base/ObjectArray.h"
#include "kite/ui/ScrollView.h"

const kite::LayoutDeclaration& QX_LayerRewardMoreCard::declaration() {
    static const kite::LayoutDeclaration decl =
        kite::LayoutDeclaration::Builder<QX_LayerRewardMoreCard>()
            .member("m_pRewardContainer", &QX_LayerRewardMoreCard::m_pRewardContainer)
            .member("m_pNodeCrit", &QX_LayerRewardMoreCard::m_pNodeCrit)
            .controlHandler("onCommitClicked", &QX_LayerRewardMoreCard::onCommitClicked)
            .build();
    return decl;
}

QX_LayerRewardMoreCard* QX_LayerRewardMoreCard::create(kite::ObjectArray* details) {
    QX_LayerRewardMoreCard* w = create();
    if (w) w->setRewards(details);
    return w;
}

bool QX_LayerRewardMoreCard::init() {
    if (!QX_ResWindow::init()) return false;
    if (!QX_RewardPopupSupport::addBlockerAndLayout(this, NSGameHelper::createDisableTouchLayer12(), kLayoutFile))
        return false;
    // Without the container the window still opens, but scroll_ stays null and setRewards does
    // nothing.
    if (m_pRewardContainer) {
        m_pRewardContainer->removeAllChildren();
        scroll_ = kite::ScrollView::create(m_pRewardContainer->contentSize());
        scroll_->setDirection(kite::ScrollDirection::Horizontal);
        m_pRewardContainer->addChild(scroll_.get());
    }
    return true;
}

void QX_LayerRewardMoreCard::setRewards(kite::ObjectArray* details) {
    if (!scroll_ || m_pRewardContainer == nullptr) return;
    QX_LayerRewardCardContainer* strip = QX_LayerRewardCardContainer::create(details);
    // A null or empty list makes no strip, so whatever the scroll already holds stays.
    if (strip == nullptr) return;
    // Centres a short row: two cards 200 wide in an area of 600 get an offset of 100 and stand at
    // 200 and 400.
    strip->setContentSize(m_pRewardContainer->contentSize());
    scroll_->setContainer(strip);
}

void QX_LayerRewardMoreCard::setCritVisable(bool visible) {
    NSGameHelper::setShown(m_pNodeCrit, visible);
}

void QX_LayerRewardMoreCard::onCommitClicked(kite::Object*, unsigned int) {
    // Removal may drop the parent's reference to this window, so nothing after it uses a member.
    removeFromParent(true);
    QX_TutorialMgr::getInstance()->completeOpenStep();
}
