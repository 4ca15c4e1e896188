// The result window of a trainer-trove fight: the coins it paid, and the
// chapter fights' buttons.
#pragma once

#include "QX_LayerResultBase.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class TtfLabel;
}

class QX_LayerTrainerTroveResult : public QX_LayerResultBase, public kite::DeclaredLayout<QX_LayerTrainerTroveResult> {
public:
    using QX_ResWindow::init;
    static constexpr const char* kWinLayout = "res/pve_layer_goldwin.ccbi";
    static constexpr const char* kLoseLayout = "res/pve_layer_goldlose.ccbi";

    // Passes both values to init: won picks the layout, coins goes to the label.
    static QX_LayerTrainerTroveResult* create(bool won, int coins) {
        return kite::createAutoreleased<QX_LayerTrainerTroveResult>(won, coins);
    }
    static const kite::LayoutDeclaration& declaration();
    // False when the chosen layout cannot be loaded; the coins are then not written.
    virtual bool init(bool won, int coins);

    bool isClosing() const { return hasLeft(); }
    kite::TtfLabel* getCoinLabel() const { return m_pTTFCoin; }

private:
    // Bound by name from whichever layout init loads, so it is null before that.
    kite::TtfLabel* m_pTTFCoin = nullptr;
};
