/*
 * Shows one adventure's rewards and closes itself when its timeline ends. init fills the texts,
 * the crit mark and the drop grid from the record, then starts the timeline, whose completion pops
 * the window. The completion callback points back at this window, so each way out clears it: the
 * finish, leaving the scene and destruction.
 */
#include "QX_LayerFishingReward.h"

#include <cstdio>

#include "NSGameHelperNodes.h"
#include "QX_FishingRewardData.h"
#include "QX_LayerRewardContainerEx.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/TtfLabel.h"

const kite::LayoutDeclaration& QX_LayerFishingReward::declaration() {
    typedef QX_LayerFishingReward L;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<L>()
                                                    .member("m_pNodeItem", &L::m_pNodeItem)
                                                    .member("m_pTTFExp", &L::m_pTTFExp)
                                                    .member("m_pTTFCoin", &L::m_pTTFCoin)
                                                    .member("m_pNodeCrit1", &L::m_pNodeCrit1)
                                                    .member("m_pNodeCrit2", &L::m_pNodeCrit2)
                                                    .member("m_pNodeCrit3", &L::m_pNodeCrit3)
                                                    .member("m_pNodeGotItem", &L::m_pNodeGotItem)
                                                    .timeline(kTimeline, 1.5f)
                                                    .build();
    return decl;
}

QX_LayerFishingReward::~QX_LayerFishingReward() {
    // Null when init failed before the layout was read.
    if (animation_) animation_->clearCompletionCallback();
}

kite::Node* QX_LayerFishingReward::getCritNode(int index) const {
    switch (index) {
        case 1: return m_pNodeCrit1;
        case 2: return m_pNodeCrit2;
        case 3: return m_pNodeCrit3;
        default: return nullptr;
    }
}

// A null record fails before anything is loaded. The record is read only during init, so later
// changes to it do not reach the window.
bool QX_LayerFishingReward::init(QX_FishingRewardData* record) {
    if (record == nullptr || !QX_ResWindow::init()) return false;
    kite::RefPtr<kite::LayoutReader> reader(kite::LayoutReader::create());
    kite::Node* root = reader ? reader->readNodeGraphFromFile(kLayout, this) : nullptr;
    if (root == nullptr) return false;
    addChild(root);
    // The reader is released when init returns, so the timeline manager is kept in a member for
    // the callbacks that come later.
    animation_ = reader->timelineManager();

    char text[64];
    if (m_pTTFCoin) {
        std::snprintf(text, sizeof(text), kCoinText, static_cast<int>(record->getCoins()));
        m_pTTFCoin->setString(text);
    }
    if (m_pTTFExp) {
        std::snprintf(text, sizeof(text), kExpText, static_cast<int>(record->getRoleExp()));
        m_pTTFExp->setString(text);
    }
    // All three marks are hidden first, so at most one shows. The record's value is not the node's
    // index: 4 shows m_pNodeCrit2, and a value other than 2, 4 or 8 shows none.
    for (int i = 1; i <= 3; ++i)
        NSGameHelper::setShown(getCritNode(i), false);
    switch (record->getCrit()) {
        case 2: NSGameHelper::setShown(m_pNodeCrit1, true); break;
        case 4: NSGameHelper::setShown(m_pNodeCrit2, true); break;
        case 8: NSGameHelper::setShown(m_pNodeCrit3, true); break;
        default: break;
    }
    kite::ObjectArray* drops = record->getDrops();
    if (drops != nullptr && drops->count() > 0) {
        if (QX_LayerRewardContainerEx* grid = QX_LayerRewardContainerEx::create(drops)) {
            if (m_pNodeItem) {
                const kite::Size size = grid->contentSize();
                // Shifts the grid back by half its size to centre it on the node: a grid of 200 by
                // 80 goes to (-100, -40).
                grid->setPosition(-size.width * 0.5f, -size.height * 0.5f);
                m_pNodeItem->addChild(grid);
            }
        }
        NSGameHelper::setShown(m_pNodeGotItem, true);
    }
    onResetWnd();
    if (animation_) {
        // Set before the sequence starts, so that its end cannot pass without the window closing.
        animation_->setCompletionCallback(this, KITE_CALL(QX_LayerFishingReward::onTimelineFinished));
        animation_->runSequence(kTimeline);
    }
    return true;
}

void QX_LayerFishingReward::onTimelineFinished() {
    // Cleared before the pop, which may release the window; no member is touched after it.
    if (animation_) animation_->clearCompletionCallback();
    popWindow(false);
}

void QX_LayerFishingReward::onExit() {
    // The window can leave the scene before the timeline ends, and a late completion would then
    // pop a window that is already gone.
    if (animation_) animation_->clearCompletionCallback();
    QX_ResWindow::onExit();
}
