// The result window of an arena duel: the gain, the rank (the new one when
// won, else the old) and, when won, how far it rose. "onFightClicked" asks the
// arena to fight the same opponent again and leaves; "onCompareClicked" asks
// for the opponent's team. The rest is the PvP result windows' own.
#pragma once

#include "QX_LayerResultPvpBase.h"
#include "kite/layout/LayoutDeclaration.h"
#include "p_result_ranking.h"

class QX_LayerResultPVPRanking : public QX_LayerResultPvpBase<QX_LayerResultPVPRanking, p_result_ranking>,
                                 public kite::DeclaredLayout<QX_LayerResultPVPRanking> {
public:
    static constexpr const char* kWinLayout = "res/pvp_layer_win.ccbi";
    static constexpr const char* kLoseLayout = "res/pvp_layer_lose.ccbi";

    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;

    void onFightClicked(kite::Object* sender, unsigned int events) override;
    void onCompareClicked(kite::Object* sender, unsigned int events) override;

    kite::TtfLabel* getGainLabel() const { return first_; }
    kite::TtfLabel* getRankLabel() const { return second_; }
    kite::TtfLabel* getRankUpLabel() const { return third_; }

protected:
    const char* layoutFor(const p_result_ranking& result) const override {
        return result.win ? kWinLayout : kLoseLayout;
    }
};
