/*
 * Shows an arena record and, on a rematch, hands its opponent to the arena manager before leaving
 * the battle.
 */
#include "QX_LayerResultPVPRanking.h"

#include "NSGameHelperNodes.h"
#include "QX_DataPVPMgr.h"
#include "QX_TeamData.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/ControlButton.h"

const kite::LayoutDeclaration& QX_LayerResultPVPRanking::declaration() {
    static const kite::LayoutDeclaration d = declarationOf("m_pTTFyl", "m_pTTFRank", "m_pTTFRankUp");
    return d;
}

void QX_LayerResultPVPRanking::onResetWnd() {
    const p_result_ranking* r = result_.get();
    NSGameHelper::setFormattedText(first_, "+%lld", static_cast<long long>(r->gain));
    NSGameHelper::setNumber(second_, r->win ? r->newRank : r->oldRank);
    // A smaller rank is better: rising from 50 to 35 shows 15. A lost duel leaves this label as
    // the layout has it.
    if (r->win) NSGameHelper::setNumber(third_, static_cast<long long>(r->oldRank) - r->newRank);
}

void QX_LayerResultPVPRanking::onFightClicked(kite::Object*, unsigned int) {
    // Checked here as well as in leave, so that a late press cannot change the arena's stored
    // target.
    if (left_) return;
    QX_DataPVPMgr* arena = QX_DataPVPMgr::getInstance();
    arena->setGoFight(true);
    const QX_DataPVPRank* target = result_->target.get();
    // A missing target stores 0 instead of keeping an earlier opponent's id.
    arena->setFightRoleID(target ? target->getRoleID() : 0);
    arena->setFightRank(target ? target->getRoleRank() : 0);
    leave(0);
}

void QX_LayerResultPVPRanking::onCompareClicked(kite::Object*, unsigned int) {
    if (const QX_DataPVPRank* target = result_->target.get()) QX_TeamData::sendpet_view_other(target->getRoleID(), 0);
}
