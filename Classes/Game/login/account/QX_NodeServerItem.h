// One server button of the server panel: "%d区" with the id, the name and
// the state node of the status (1 "m_pNodeServerState3", 2
// "m_pNodeServerState2", other "m_pNodeServerState1").
//
// Layout "res/severchoose_node_unit.ccbi": "m_pSize" (its size is the
// button's), labels "m_pServerName" and "m_pServerID", menu "m_pMenu" (does
// not swallow touches), the three state nodes; handler "onServerClicked".
#pragma once

#include <string>

#include "QX_ResWindow.h"
#include "kite/base/Geometry.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class Menu;
class TtfLabel;
}  // namespace kite

class QX_NodeServerItem : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeServerItem> {
public:
    KITE_CREATE(QX_NodeServerItem)
    static QX_NodeServerItem* create(int id, const std::string& name, int status);
    bool init() override;

    void setServerInfo(int id, const std::string& name, int status);
    void onServerClicked(kite::Object* sender);
    // The button size, measured once from a throwaway button's "m_pSize".
    static kite::Size getWndSize();

    static const kite::LayoutDeclaration& declaration();

    unsigned short getServerId() const { return id_; }
    kite::TtfLabel* getNameLabel() const { return m_pServerName; }
    kite::TtfLabel* getIdLabel() const { return m_pServerID; }
    kite::Node* getStateNode(int i) const;
    kite::Menu* getMenu() const { return m_pMenu; }

    static constexpr const char* kLayoutFile = "res/severchoose_node_unit.ccbi";
    // The size used when the layout has no size node.
    static constexpr float kFallbackWidth = 280.0f;
    static constexpr float kFallbackHeight = 90.0f;

    // Shows one of three state nodes by a server status.
    static void showState(int status, kite::Node* state1, kite::Node* state2, kite::Node* state3);

private:
    unsigned short id_ = 1;
    kite::Node* m_pSize = nullptr;
    kite::TtfLabel* m_pServerName = nullptr;
    kite::TtfLabel* m_pServerID = nullptr;
    kite::Menu* m_pMenu = nullptr;
    kite::Node* m_pNodeServerState1 = nullptr;
    kite::Node* m_pNodeServerState2 = nullptr;
    kite::Node* m_pNodeServerState3 = nullptr;
};
