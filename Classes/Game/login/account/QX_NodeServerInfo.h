// A server cell of the server-list layer's two-column table (a table that is
// never built): zone text, name, and the status as a coloured word ("维护"
// grey for 1, "新" green for 2, "爆满" red otherwise).
//
// Layout "res/obj_gameserver.ccbi": "CellSize", labels "ServerZone",
// "ServerName", "ServerStatus", "node_menu"; handler "onZoneNodeClick" selects
// the server as a server button does.
#pragma once

#include <string>

#include "QX_ResWindow.h"
#include "kite/base/Geometry.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class TtfLabel;
}

class QX_NodeServerInfo : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeServerInfo> {
public:
    static QX_NodeServerInfo* create(const std::string& zone, const std::string& name, int status, int id) {
        return kite::createAutoreleased<QX_NodeServerInfo>(zone, name, status, id);
    }
    using QX_ResWindow::init;
    // Stores the values and reads the layout; the labels take the values.
    bool init(const std::string& zone, const std::string& name, int status, int id);

    void onZoneNodeClick(kite::Object* sender);
    static const kite::LayoutDeclaration& declaration();

    // The status word and its colour.
    static const char* statusText(int status);
    static kite::Color3B statusColor(int status);

    kite::TtfLabel* getStatusLabel() const { return ServerStatus; }
    kite::TtfLabel* getZoneLabel() const { return ServerZone; }
    kite::TtfLabel* getNameLabel() const { return ServerName; }
    int getServerId() const { return id_; }

    static constexpr const char* kLayoutFile = "res/obj_gameserver.ccbi";

private:
    void applyValues();

    std::string zone_;
    std::string name_;
    int status_ = 0;
    int id_ = 0;
    kite::Node* CellSize = nullptr;
    kite::TtfLabel* ServerZone = nullptr;
    kite::TtfLabel* ServerName = nullptr;
    kite::TtfLabel* ServerStatus = nullptr;
    kite::Node* node_menu = nullptr;
};
