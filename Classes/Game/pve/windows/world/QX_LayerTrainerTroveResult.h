// The result window of a trainer-trove fight: the coins it paid. Back leaves
// the battle once; "onClick1"/"onClick2" open the backpack at home next,
// "onClick3"/"onClick4" the sprite room, then leave.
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

    static QX_LayerTrainerTroveResult* create(bool won, int coins);
    static const kite::LayoutDeclaration& declaration();
    virtual bool init(bool won, int coins);

    void onBackClick(kite::Object* sender);
    void onClick1(kite::Object* sender);
    void onClick2(kite::Object* sender);
    void onClick3(kite::Object* sender);
    void onClick4(kite::Object* sender);

    bool isClosing() const { return hasLeft(); }
    kite::TtfLabel* getCoinLabel() const { return m_pTTFCoin; }

private:
    kite::TtfLabel* m_pTTFCoin = nullptr;
};
