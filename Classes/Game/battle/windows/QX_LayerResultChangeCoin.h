// The result window of a coin-change event fight: the coins and the amount
// added; "onBackClicked" leaves the battle once. No touch blocker.
#pragma once

#include "QX_LayerResultBase.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class TtfLabel;
}

class QX_LayerResultChangeCoin : public QX_LayerResultBase, public kite::DeclaredLayout<QX_LayerResultChangeCoin> {
public:
    using QX_ResWindow::init;
    static constexpr const char* kLayout = "res/pve_layer_change_coin.ccbi";

    static QX_LayerResultChangeCoin* create(int coins, int added) {
        return kite::createAutoreleased<QX_LayerResultChangeCoin>(coins, added);
    }
    static const kite::LayoutDeclaration& declaration();
    virtual bool init(int coins, int added);
    void onBackClicked(kite::Object* sender, unsigned int events);

    kite::TtfLabel* getCoinLabel() const { return m_pCoinLabel; }
    kite::TtfLabel* getAddCoinLabel() const { return m_pAddCoinLabel; }

private:
    kite::TtfLabel* m_pCoinLabel = nullptr;
    kite::TtfLabel* m_pAddCoinLabel = nullptr;
};
