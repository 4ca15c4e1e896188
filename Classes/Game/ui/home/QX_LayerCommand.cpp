/*
 * Loads the command bar's layout and has the function registry fill six of its nodes with
 * entrances. The layout must be read first, since reading it is what binds the node members that
 * initFunctions passes on. The reset comes last, when the entrances have been requested.
 */
#include "QX_LayerCommand.h"

#include "QX_FunctionMgr.h"

const kite::LayoutDeclaration& QX_LayerCommand::declaration() {
    // The strings must match the variable names in the layout file.
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_LayerCommand>()
                                                    .member("node_home", &QX_LayerCommand::node_home)
                                                    .member("node_friend", &QX_LayerCommand::node_friend)
                                                    .member("node_formation", &QX_LayerCommand::node_formation)
                                                    .member("node_activaty", &QX_LayerCommand::node_activaty)
                                                    .member("node_adventure", &QX_LayerCommand::node_adventure)
                                                    .member("node_absolved", &QX_LayerCommand::node_absolved)
                                                    .member("m_pNodeFunctions", &QX_LayerCommand::m_pNodeFunctions)
                                                    .build();
    return decl;
}

QX_LayerCommand::QX_LayerCommand() = default;
QX_LayerCommand::~QX_LayerCommand() = default;

bool QX_LayerCommand::init() {
    if (!QX_ResWindow::init()) return false;
    // A layout that does not load does not fail init; the bar is then created without its root.
    if (kite::Node* root = loadResource(kLayout)) addChild(root);
    initFunctions();
    onResetWnd();
    return true;
}

// The type number decides which feature a node shows, not the member's name: node_activaty takes
// 205, the backpack, and node_absolved takes 303, chapter battles.
bool QX_LayerCommand::initFunctions() {
    QX_FunctionMgr* functions = QX_FunctionMgr::getInstance();
    functions->bindEntry2Target(301, node_home.get());
    functions->bindEntry2Target(306, node_friend.get());
    functions->bindEntry2Target(302, node_formation.get());
    functions->bindEntry2Target(205, node_activaty.get());
    functions->bindEntry2Target(304, node_adventure.get());
    functions->bindEntry2Target(303, node_absolved.get());
    return true;
}
