/*
 * Keeps the gift icon's badge equal to the number of gifts that can be claimed. A repeating tick,
 * each delivered message and init all lead to onResetWnd, which counts afresh, so no count is
 * stored between redraws.
 */
#include "QX_NodeGiftEntry.h"

#include "NSGameHelperNodes.h"
#include "QX_DailyRewrdInfo.h"
#include "QX_GiftsInterface.h"

QX_NodeGiftEntry::QX_NodeGiftEntry() { schedule(KITE_TICK(QX_NodeGiftEntry::onRedrawTick), kRedrawSeconds); }

// Pairs with the schedule call in the constructor, so the tick does not outlive the entry.
QX_NodeGiftEntry::~QX_NodeGiftEntry() { unschedule(KITE_TICK(QX_NodeGiftEntry::onRedrawTick)); }

bool QX_NodeGiftEntry::init() {
    if (!QX_NodeHoverEntry::init()) return false;
    // Comes after the base init so that the first state is drawn at once, without waiting for a
    // tick.
    onResetWnd();
    return true;
}

int QX_NodeGiftEntry::claimableCount() const {
    QX_GiftsInterface* gifts = dynamic_cast<QX_GiftsInterface*>(getDataSource());
    if (gifts == nullptr) return 0;
    int sum = 0;
    // Kinds without info add nothing: counts of 2, none and 1 give 3.
    for (EGiftType kind : {kGiftTypeFirst, kGiftTypeSecond, kGiftTypeThird})
        if (QX_DailyRewrdInfo* info = gifts->getInfoByType(kind)) sum += info->getEnableCount();
    return sum;
}

void QX_NodeGiftEntry::onResetWnd() {
    QX_NodeHoverEntry::onResetWnd();
    // Without a gifts interface the badge nodes stay as the base redraw left them.
    if (dynamic_cast<QX_GiftsInterface*>(getDataSource()) == nullptr) return;
    const int sum = claimableCount();
    if (sum < 1) {
        setEff(false);
        NSGameHelper::setShown(m_pNodeEvent, false);
        NSGameHelper::setShown(m_pNodeEvent2, false);
        NSGameHelper::setShown(m_pNodeFlag2, false);
        return;
    }
    NSGameHelper::setShown(m_pNodeEvent, true);
    NSGameHelper::setShown(m_pNodeEvent2, true);
    setEff(true);
    showBadge(sum);
}

void QX_NodeGiftEntry::onEntranceClicked(kite::Object*) {
    QX_GiftsInterface* gifts = dynamic_cast<QX_GiftsInterface*>(getDataSource());
    if (gifts == nullptr) return;
    kite::RefPtr<QX_GiftsInterface> hold(gifts);
    NSGameFunction::CCFunctionInterface::replaceMainSceneSubLayer(gifts->createFunctionDialog());
}

void QX_NodeGiftEntry::onMsgDeliver(int, QX_MsgBuffer*) { onResetWnd(); }
