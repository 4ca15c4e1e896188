// The result window of an arena duel: the gain, the rank (the new one when
// won, else the old) and, when won, how far it rose. "onFightClicked" asks the
// arena to fight the same opponent again and leaves; "onCompareClicked" asks
// for the opponent's team; back, toy shop (home page 8) and power-up (home
// page 4) leave. Every way out leaves once. A touch blocker lies under it.
#pragma once

#include "QX_LayerResultBase.h"
#include "kite/layout/LayoutDeclaration.h"
#include "p_result_ranking.h"

namespace kite {
class TtfLabel;
}

class QX_LayerResultPVPRanking : public QX_LayerResultBase, public kite::DeclaredLayout<QX_LayerResultPVPRanking> {
public:
    using QX_ResWindow::init;
    static constexpr const char* kWinLayout = "res/pvp_layer_win.ccbi";
    static constexpr const char* kLoseLayout = "res/pvp_layer_lose.ccbi";
    static constexpr int kToyShopLayer = 8, kFormationLayer = 4;

    // Null for a null result.
    static QX_LayerResultPVPRanking* create(p_result_ranking* result);
    static const kite::LayoutDeclaration& declaration();
    virtual bool init(p_result_ranking* result);
    void onResetWnd() override;

    void onFightClicked(kite::Object* sender, unsigned int events);
    void onCompareClicked(kite::Object* sender, unsigned int events);
    void onBackClicked(kite::Object* sender, unsigned int events);
    void onToyShopClicked(kite::Object* sender, unsigned int events);
    void onPowerUpClicked(kite::Object* sender, unsigned int events);

    kite::TtfLabel* getGainLabel() const { return m_pTTFyl; }
    kite::TtfLabel* getRankLabel() const { return m_pTTFRank; }
    kite::TtfLabel* getRankUpLabel() const { return m_pTTFRankUp; }

private:
    kite::RefPtr<p_result_ranking> result_;
    kite::TtfLabel* m_pTTFyl = nullptr;
    kite::TtfLabel* m_pTTFRank = nullptr;
    kite::TtfLabel* m_pTTFRankUp = nullptr;
};
