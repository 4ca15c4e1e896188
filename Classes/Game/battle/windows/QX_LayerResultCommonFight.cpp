/*
 * Turns one fight record into a window: type and outcome pick the layout, then onResetWnd writes
 * the labels declared here by name. The shared init has already refused a null record, so the
 * methods read result_ unchecked. Comparing teams keeps the window open, while fighting again
 * leaves it.
 */
#include "QX_LayerResultCommonFight.h"

#include "NSGameHelperNodes.h"
#include "QX_Message.h"
#include "QX_RoleData.h"
#include "QX_TeamData.h"
#include "RewardTempleteValue.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/ControlButton.h"

const kite::LayoutDeclaration& QX_LayerResultCommonFight::declaration() {
    static const kite::LayoutDeclaration d = declarationOf("m_pLabel0", "m_pLabel1", "m_pLabel2");
    return d;
}

const char* QX_LayerResultCommonFight::layoutFor(const SResultData& result) const {
    const bool won = result.win != 0;
    return result.type == 13 ? (won ? kMeleeWin : kMeleeLose) : (won ? kRuleWin : kRuleLose);
}

void QX_LayerResultCommonFight::onResetWnd() {
    const SResultData* r = result_.get();
    // Entries of other classes or ids are skipped; with several coin entries the last one is what
    // shows.
    if (kite::ObjectArray* rewards = r->rewards.get())
        for (kite::Object* o : rewards->items())
            if (auto* v = dynamic_cast<RewardTempleteValue*>(o))
                if (v->getValueID() == kCoins)
                    NSGameHelper::setFormattedText(first_, "+%lld", static_cast<long long>(v->getNumber()));
    NSGameHelper::setNumber(second_, r->secondNumber);
    // With firstNumber 120 and secondNumber 100 a won fight shows 20. A lost one overwrites the
    // second label, so this has to follow the line above.
    if (r->type == 11) {
        if (r->win)
            NSGameHelper::setNumber(third_, static_cast<long long>(r->firstNumber) - r->secondNumber);
        else
            NSGameHelper::setText(second_, "0");
    }
}

void QX_LayerResultCommonFight::onCompareClicked(kite::Object*, unsigned int) {
    const unsigned int id = result_->opponentRoleId;
    if (id == static_cast<unsigned int>(QX_RoleData::getInstance()->getUID())) return;
    QX_Message::sharedQX_Message()->showMessage("", kCompareWait);
    QX_TeamData::sendpet_view_other(id, 0);
}

void QX_LayerResultCommonFight::onFightClicked(kite::Object*, unsigned int) { leave(0); }
