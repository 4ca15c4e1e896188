/*
 * Binds two labels and the back button to the layout, writes both figures once at init, and leaves
 * with no home page chosen when back is pressed.
 */
#include "QX_LayerResultChangeCoin.h"

#include "NSGameHelperNodes.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/ControlButton.h"

const kite::LayoutDeclaration& QX_LayerResultChangeCoin::declaration() {
    typedef QX_LayerResultChangeCoin L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("m_pCoinLabel", &L::m_pCoinLabel)
                                                 .member("m_pAddCoinLabel", &L::m_pAddCoinLabel)
                                                 .controlHandler("onBackClicked", &L::onBackClicked)
                                                 .build();
    return d;
}

bool QX_LayerResultChangeCoin::init(int coins, int added) {
    if (!initLayout(kLayout, false)) return false;
    // The labels are null until initLayout has bound them, so the numbers can only be written
    // after it.
    NSGameHelper::setNumber(m_pCoinLabel, coins);
    NSGameHelper::setNumber(m_pAddCoinLabel, added);
    return true;
}

void QX_LayerResultChangeCoin::onBackClicked(kite::Object*, unsigned int) { leave(0); }
