#include "QX_LayerResultChungGuan.h"

#include "QX_ResultSupport.h"

QX_LayerResultChungGuan* QX_LayerResultChungGuan::create(recvfight* record, p_reward* block) {
    auto* w = new QX_LayerResultChungGuan();
    if (!w->init(record, block)) {
        w->release();
        return nullptr;
    }
    w->autorelease();
    return w;
}

void QX_LayerResultChungGuan::fill() {
    if (const p_reward* b = block_.get()) {
        QX_ResultSupport::setNumber(m_pCoinLabel, "+%lld", b->firstAmount);
        QX_ResultSupport::setNumber(m_pExpLabel, "+%lld", b->lastAmount);
    }
    showDrops(QX_ResultSupport::dropsOf(block_.get()), true);
}
