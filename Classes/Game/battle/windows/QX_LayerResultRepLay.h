// The end of a replayed fight: both teams side by side (the fallen marked),
// both names, and whether the player's side still stands. "onReplayClicked"
// asks for the fight again (the battle layer's rePlay) and removes the window;
// "onBackClicked" leaves the battle once. The battle layer is held weakly; a
// press after it is gone asks for nothing and leaves nothing.
#pragma once

#include "QX_LayerResultBase.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class TtfLabel;
}
class QX_SceneGame;

class QX_LayerResultRepLay : public QX_LayerResultBase, public kite::DeclaredLayout<QX_LayerResultRepLay> {
public:
    using QX_ResWindow::init;
    static constexpr const char* kLayout = "res/formation_layer_compare3.ccbi";

    // Null for a null layer.
    static QX_LayerResultRepLay* create(QX_SceneGame* battle) {
        return kite::createAutoreleased<QX_LayerResultRepLay>(battle);
    }
    static const kite::LayoutDeclaration& declaration();
    virtual bool init(QX_SceneGame* battle);

    void onReplayClicked(kite::Object* sender, unsigned int events);
    void onBackClicked(kite::Object* sender, unsigned int events);

    kite::Node* getList(bool own) const { return own ? my_pos : enemy_pos; }
    kite::Node* getSuccessNode() const { return m_pNodeSuccess; }
    kite::Node* getFailedNode() const { return m_pNodeFailed; }
    kite::TtfLabel* getName(bool own) const { return own ? my_role_name : enemy_role_name; }

private:
    void fillSide(QX_SceneGame* battle, int side, kite::Node* anchor);

    kite::TtfLabel* enemy_role_name = nullptr;
    kite::TtfLabel* my_role_name = nullptr;
    kite::Node* enemy_pos = nullptr;
    kite::Node* my_pos = nullptr;
    kite::Node* m_pNodeFailed = nullptr;
    kite::Node* m_pNodeSuccess = nullptr;
    kite::Node* m_pNodeOtherLv = nullptr;
    kite::Node* m_pNodeSelfLv = nullptr;
};
