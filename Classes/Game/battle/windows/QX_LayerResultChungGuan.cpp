/*
 * Gives the chapter window's init, which calls fill once the layout is bound, the tower fight's
 * amounts instead.
 */
#include "QX_LayerResultChungGuan.h"

#include "NSGameHelperNodes.h"
#include "QX_ResultSupport.h"
#include "kite/render/TtfLabel.h"

void QX_LayerResultChungGuan::fill() {
    if (const p_reward* b = block_.get()) {
        NSGameHelper::setFormattedText(m_pCoinLabel, "+%lld", static_cast<long long>(b->firstAmount));
        NSGameHelper::setFormattedText(m_pExpLabel, "+%lld", static_cast<long long>(b->lastAmount));
    }
    // Runs without a block too; the labels then keep the layout's text.
    showDrops(QX_ResultSupport::dropsOf(block_.get()), true);
}
