/*
 * Shows what a finished friendly fight paid, on a layout picked by its outcome, and passes the two
 * buttons on to the battle exit and to a team request.
 */
#include "QX_LayerFriendFightResult.h"

#include <string>

#include "NSGameHelperNodes.h"
#include "QX_FriendMgr.h"
#include "QX_TeamData.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/ControlButton.h"

// One declaration serves both the win and the lose layout, so a label or handler renamed in one
// must be renamed in the other too.
const kite::LayoutDeclaration& QX_LayerFriendFightResult::declaration() {
    typedef QX_LayerFriendFightResult L;
    static const kite::LayoutDeclaration d = kite::LayoutDeclaration::Builder<L>()
                                                 .member("m_pTTFReputation", &L::m_pTTFReputation)
                                                 .member("m_pTTFCoin", &L::m_pTTFCoin)
                                                 .controlHandler("onCompareClicked", &L::onCompareClicked)
                                                 .controlHandler("onBackClicked", &L::onBackClicked)
                                                 .build();
    return d;
}

bool QX_LayerFriendFightResult::init(bool won, int coins, int reputation) {
    // Stored first because onResetWnd prints the fields, not the parameters; a later redraw shows
    // the same amounts.
    coins_ = coins;
    reputation_ = reputation;
    if (!initLayout(won ? kWinLayout : kLoseLayout, false)) return false;
    onResetWnd();
    return true;
}

void QX_LayerFriendFightResult::onResetWnd() {
    NSGameHelper::setText(m_pTTFReputation.get(), std::to_string(reputation_));
    NSGameHelper::setText(m_pTTFCoin.get(), std::to_string(coins_));
}

void QX_LayerFriendFightResult::onBackClicked(kite::Object*, unsigned int) { leave(0); }

void QX_LayerFriendFightResult::onCompareClicked(kite::Object*, unsigned int) {
    // The window keeps no opponent of its own; the role ID is read from the manager at the moment
    // of the click.
    QX_TeamData::sendpet_view_other(QX_FriendMgr::getInstance()->getFightRoleID(), 0);
}
