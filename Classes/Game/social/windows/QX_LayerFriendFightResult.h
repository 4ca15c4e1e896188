// The result window of a friendly fight: the coins and the reputation it
// paid; compare asks for the team of the friend last challenged (whether or
// not he is still in the list); back leaves the battle once.
#pragma once

#include "QX_LayerResultBase.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class TtfLabel;
}

class QX_LayerFriendFightResult : public QX_LayerResultBase, public kite::DeclaredLayout<QX_LayerFriendFightResult> {
public:
    using QX_ResWindow::init;
    static constexpr const char* kWinLayout = "res/pvp_friend_layer_win.ccbi";
    static constexpr const char* kLoseLayout = "res/pvp_friend_layer_lose.ccbi";

    static QX_LayerFriendFightResult* create(bool won, int coins, int reputation) {
        return kite::createAutoreleased<QX_LayerFriendFightResult>(won, coins, reputation);
    }
    static const kite::LayoutDeclaration& declaration();
    virtual bool init(bool won, int coins, int reputation);
    void onResetWnd() override;
    void onBackClicked(kite::Object* sender, unsigned int events);
    void onCompareClicked(kite::Object* sender, unsigned int events);

    kite::TtfLabel* getCoinLabel() const { return m_pTTFCoin.get(); }
    kite::TtfLabel* getReputationLabel() const { return m_pTTFReputation.get(); }

private:
    kite::RefPtr<kite::TtfLabel> m_pTTFReputation;
    kite::RefPtr<kite::TtfLabel> m_pTTFCoin;
    int coins_ = 0;
    int reputation_ = 0;
};
