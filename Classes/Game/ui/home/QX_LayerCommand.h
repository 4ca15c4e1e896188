// The command bar at the bottom of the home scene (tag 107, z 1; layout
// "res/main_layer_homebutton.ccbi"). The registry puts six command entrances
// into its members: home, friends, formation, backpack (in node_activaty),
// running mini-game and chapter battles. Every bound member is retained.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_LayerCommand : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerCommand> {
public:
    // Null on failure.
    KITE_CREATE(QX_LayerCommand)
    QX_LayerCommand();
    ~QX_LayerCommand() override;
    bool init() override;
    virtual bool initFunctions();
    static const kite::LayoutDeclaration& declaration();

    static constexpr const char* kLayout = "res/main_layer_homebutton.ccbi";
    static constexpr int kTag = 107;
    static constexpr int kZ = 1;

    kite::RefPtr<kite::Node> node_home;
    kite::RefPtr<kite::Node> node_friend;
    kite::RefPtr<kite::Node> node_formation;
    kite::RefPtr<kite::Node> node_activaty;
    kite::RefPtr<kite::Node> node_adventure;
    kite::RefPtr<kite::Node> node_absolved;
    kite::RefPtr<kite::Node> m_pNodeFunctions;
};
