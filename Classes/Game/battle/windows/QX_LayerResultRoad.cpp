#include "QX_LayerResultRoad.h"

#include "QX_ResultSupport.h"
#include "RewardTempleteValue.h"
#include "kite/base/ObjectArray.h"

QX_LayerResultRoad* QX_LayerResultRoad::create(recvfight* record, SResultData* result) {
    if (result == nullptr) return nullptr;
    auto* w = new QX_LayerResultRoad();
    w->result_ = result;
    if (!w->init(record, nullptr)) {
        w->release();
        return nullptr;
    }
    w->autorelease();
    return w;
}

void QX_LayerResultRoad::fill() {
    kite::ObjectArray* rest = kite::ObjectArray::create();
    if (kite::ObjectArray* rewards = result_->rewards.get()) {
        for (unsigned int i = rewards->count(); i-- > 0;) {
            auto* r = dynamic_cast<RewardTempleteValue*>(rewards->objectAtIndex(i));
            if (r == nullptr) continue;
            if (r->getValueID() == kCoins) {
                QX_ResultSupport::setNumber(m_pCoinLabel, "+%lld", r->getNumber());
                rewards->removeObjectAtIndex(i);
            } else if (r->getValueID() == kBerries) {
                QX_ResultSupport::setNumber(m_pExpLabel, "+%lld", r->getNumber());
                rewards->removeObjectAtIndex(i);
            }
        }
        for (unsigned int i = 0; i < rewards->count(); ++i) rest->addObject(rewards->objectAtIndex(i));
    }
    showDrops(rest, false);
}
