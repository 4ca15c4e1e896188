/*
 * Shows the coins a trove fight paid: init picks the layout by the outcome and then fills the coin
 * label, the one member declared here beside what chapterButtons adds.
 */
#include "QX_LayerTrainerTroveResult.h"

#include "NSGameHelperNodes.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/MenuItem.h"

const kite::LayoutDeclaration& QX_LayerTrainerTroveResult::declaration() {
    typedef QX_LayerTrainerTroveResult L;
    static const kite::LayoutDeclaration d =
        chapterButtons(kite::LayoutDeclaration::Builder<L>().member("m_pTTFCoin", &L::m_pTTFCoin)).build();
    return d;
}

bool QX_LayerTrainerTroveResult::init(bool won, int coins) {
    if (!initLayout(won ? kWinLayout : kLoseLayout, false)) return false;
    NSGameHelper::setNumber(m_pTTFCoin, coins);
    return true;
}
