/*
 * Feeds the tower window from a result record in place of a reward block. fill takes the coin and
 * berry entries out of the record's own reward list, so filling the window changes the record.
 */
#include "QX_LayerResultRoad.h"

#include "NSGameHelperNodes.h"
#include "RewardTempleteValue.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/TtfLabel.h"

bool QX_LayerResultRoad::init(recvfight* record, SResultData* result) {
    if (result == nullptr) return false;
    // Has to be stored before the base init, which calls fill and so reads result_.
    result_ = result;
    return QX_LayerResultChungGuan::init(record, static_cast<p_reward*>(nullptr));
}

void QX_LayerResultRoad::fill() {
    kite::ObjectArray* rest = kite::ObjectArray::create();
    if (kite::ObjectArray* rewards = result_->rewards.get()) {
        // Walking backwards keeps a removal from skipping entries: for coins, item, berries, index
        // 2 goes, 1 stays and 0 goes.
        for (unsigned int i = rewards->count(); i-- > 0;) {
            auto* r = dynamic_cast<RewardTempleteValue*>(rewards->objectAtIndex(i));
            if (r == nullptr) continue;
            if (r->getValueID() == kCoins) {
                NSGameHelper::setFormattedText(m_pCoinLabel, "+%lld", static_cast<long long>(r->getNumber()));
                rewards->removeObjectAtIndex(i);
            } else if (r->getValueID() == kBerries) {
                NSGameHelper::setFormattedText(m_pExpLabel, "+%lld", static_cast<long long>(r->getNumber()));
                rewards->removeObjectAtIndex(i);
            }
        }
        for (unsigned int i = 0; i < rewards->count(); ++i) rest->addObject(rewards->objectAtIndex(i));
    }
    showDrops(rest, false);
}
