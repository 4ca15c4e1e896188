/*
 * Shows one day's rewards under a day label, both drawn by drawRewards from the stored list and
 * index. init loads the layout first and then draws; refill changes the two values and draws
 * again, keeping the loaded nodes. The icons themselves are left to QX_RewardIconRow, which gets
 * this row as the delegate for item touches.
 */
#include "QX_NodeSignItemView.h"

#include <cstdio>
#include <string>

#include "NSGameHelperNodes.h"
#include "QX_LayerItemDetail.h"
#include "QX_NodeItem.h"
#include "QX_RewardIconRow.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

namespace {
// A width of -1 marks the size as not yet measured, so a measured width of 0 still counts as a
// result.
kite::Size g_rowSize(-1, 0);
}

const kite::LayoutDeclaration& QX_NodeSignItemView::declaration() {
    typedef QX_NodeSignItemView L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("m_pLabelDay", &L::m_pLabelDay)
                                                 .member("m_pNodeSize", &L::m_pNodeSize)
                                                 .size(560, 220)
                                                 .member("m_pNodeItem", &L::m_pNodeItem)
                                                 .build();
    return d;
}

QX_NodeSignItemView* QX_NodeSignItemView::create(kite::ObjectArray* rewards, int index) {
    return kite::createAutoreleased<QX_NodeSignItemView>(rewards, index);
}

bool QX_NodeSignItemView::init(kite::ObjectArray* rewards, int index) {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) return false;
    addChild(root);
    // Both values must be set before drawRewards reads them, and the layout must be loaded before
    // that so the holder and the label are bound.
    rewards_ = rewards;
    index_ = index;
    drawRewards();
    if (m_pNodeSize) setContentSize(m_pNodeSize->contentSize());
    return true;
}

void QX_NodeSignItemView::refill(kite::ObjectArray* rewards, int index) {
    // The RefPtr retains the new list and lets go of the former one; the row's content size is not
    // touched.
    rewards_ = rewards;
    index_ = index;
    drawRewards();
}

kite::Size QX_NodeSignItemView::getNodeSize() {
    // A failed probe leaves the width at -1: this call returns an empty size and the next one
    // tries again.
    if (g_rowSize.width < 0) {
        kite::RefPtr<QX_NodeSignItemView> probe(create(nullptr, 0));
        if (probe) g_rowSize = probe->contentSize();
    }
    return g_rowSize.width < 0 ? kite::Size() : g_rowSize;
}

std::string QX_NodeSignItemView::dayText(int index) {
    if (index == 0) return "今天";
    if (index == 1) return "明天";
    char text[32];
    // The index counts from 0 and the label from 1, so index 2 reads "第3天".
    std::snprintf(text, sizeof text, "第%d天", index + 1);
    return text;
}

void QX_NodeSignItemView::drawRewards() {
    // A null or empty list clears the icons, while the day label is still written.
    QX_RewardIconRow::fill(m_pNodeItem, rewards_.get(), kItemY, kPetY, this);
    NSGameHelper::setText(m_pLabelDay, dayText(index_));
}

void QX_NodeSignItemView::onClicked(QX_NodeItem* icon) {
    if (icon == nullptr) return;
    kite::Scene* scene = kite::Director::getInstance()->runningScene();
    if (scene == nullptr) return;
    // A type for which no detail is made adds nothing to the scene.
    if (QX_LayerItemDetail* detail = QX_LayerItemDetail::createByType(icon->getItemType())) scene->addChild(detail, kDetailZ);
}
