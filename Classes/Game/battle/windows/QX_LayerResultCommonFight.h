// The result window of a rule fight (11) or a melee battlefield fight (13):
// the coins won (reward 30007), the second number and, after a won rule
// fight, how far the rank rose ("0" after a lost one). "onCompareClicked" asks
// for the opponent's team unless the opponent is the player; fight again and
// back leave, toy shop (home page 8) and power-up (home page 4) leave too, each
// once. A touch blocker lies under it.
#pragma once

#include "QX_LayerResultBase.h"
#include "SResultData.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class TtfLabel;
}

class QX_LayerResultCommonFight : public QX_LayerResultBase, public kite::DeclaredLayout<QX_LayerResultCommonFight> {
public:
    using QX_ResWindow::init;
    static constexpr const char* kMeleeWin = "res/pvp_norulefight_layer_win.ccbi";
    static constexpr const char* kMeleeLose = "res/pvp_norulefight_layer_lose.ccbi";
    static constexpr const char* kRuleWin = "res/pvp_rulefight_layer_win.ccbi";
    static constexpr const char* kRuleLose = "res/pvp_rulefight_layer_lose.ccbi";
    static constexpr unsigned short kCoins = 30007;
    static constexpr int kToyShopLayer = 8, kFormationLayer = 4;
    static constexpr float kCompareWait = 15.0f;

    // Null for a null record; the record is retained.
    static QX_LayerResultCommonFight* create(SResultData* result);
    static const kite::LayoutDeclaration& declaration();
    virtual bool init(SResultData* result);
    void onResetWnd() override;

    void onFightClicked(kite::Object* sender, unsigned int events);
    void onCompareClicked(kite::Object* sender, unsigned int events);
    void onBackClicked(kite::Object* sender, unsigned int events);
    void onToyShopClicked(kite::Object* sender, unsigned int events);
    void onPowerUpClicked(kite::Object* sender, unsigned int events);

    kite::TtfLabel* label(int i) const { return i == 0 ? m_pLabel0 : i == 1 ? m_pLabel1 : i == 2 ? m_pLabel2 : nullptr; }

private:
    kite::RefPtr<SResultData> result_;
    kite::TtfLabel* m_pLabel0 = nullptr;
    kite::TtfLabel* m_pLabel1 = nullptr;
    kite::TtfLabel* m_pLabel2 = nullptr;
};
