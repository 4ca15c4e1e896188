/*
 * Replaces the horizontal strip with a vertically scrolling grid, while copying the list,
 * confirming and closing stay with the base class.
 */
#include "QX_LayerRewardMore2.h"

#include "QX_LayerRewardContainerEx.h"
#include "kite/base/ObjectArray.h"
#include "kite/ui/ScrollView.h"

QX_LayerRewardMore2* QX_LayerRewardMore2::create(kite::ObjectArray* rewards) { return kite::createAutoreleased<QX_LayerRewardMore2>(rewards); }

bool QX_LayerRewardMore2::init(kite::ObjectArray* rewards) {
    // kLayoutFile here is this class's own constant; the base init would load the base layout.
    if (!build(kLayoutFile, rewards)) return false;
    onResetWnd();
    return true;
}

void QX_LayerRewardMore2::onResetWnd() {
    if (!rewards_ || rewards_->count() == 0 || m_pNodeScroll == nullptr) return;
    removeScroll();
    QX_LayerRewardContainerEx* grid = QX_LayerRewardContainerEx::create(rewards_.get());
    if (grid == nullptr) return;
    const kite::Size area = m_pNodeScroll->contentSize();
    scroll_ = kite::ScrollView::create(area);
    scroll_->setDirection(kite::ScrollDirection::Vertical);
    scroll_->setAnchor(kite::Point(0.5f, 0.5f));
    m_pNodeScroll->addChild(scroll_.get());
    scroll_->setContainer(grid);
    // An area 300 high with a grid of 500 gives offset -200, which brings the first row into view;
    // a grid of 200 gives 100 and sits at the top.
    scroll_->setContentOffset(kite::Point(0, area.height - grid->contentSize().height), false);
}
