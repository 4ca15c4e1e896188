// The result window of a rule fight (11) or a melee battlefield fight (13):
// the coins won (reward 30007), the second number and, after a won rule
// fight, how far the rank rose ("0" after a lost one). "onCompareClicked" asks
// for the opponent's team unless the opponent is the player; fight again
// leaves as back does. The rest is the PvP result windows' own.
#pragma once

#include "QX_LayerResultPvpBase.h"
#include "SResultData.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_LayerResultCommonFight : public QX_LayerResultPvpBase<QX_LayerResultCommonFight, SResultData>,
                                  public kite::DeclaredLayout<QX_LayerResultCommonFight> {
public:
    static constexpr const char* kMeleeWin = "res/pvp_norulefight_layer_win.ccbi";
    static constexpr const char* kMeleeLose = "res/pvp_norulefight_layer_lose.ccbi";
    static constexpr const char* kRuleWin = "res/pvp_rulefight_layer_win.ccbi";
    static constexpr const char* kRuleLose = "res/pvp_rulefight_layer_lose.ccbi";
    static constexpr unsigned short kCoins = 30007;
    static constexpr float kCompareWait = 15.0f;

    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;

    void onFightClicked(kite::Object* sender, unsigned int events) override;
    void onCompareClicked(kite::Object* sender, unsigned int events) override;

    kite::TtfLabel* label(int i) const { return i == 0 ? first_ : i == 1 ? second_ : i == 2 ? third_ : nullptr; }

protected:
    const char* layoutFor(const SResultData& result) const override;
};
