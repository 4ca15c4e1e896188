#include "QX_NodeServerInfo.h"

#include "NSGameHelperNodes.h"
#include "QX_LayerFirstLogin.h"
#include "kite/render/TtfLabel.h"

const kite::LayoutDeclaration& QX_NodeServerInfo::declaration() {
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_NodeServerInfo>()
                                                    .member("CellSize", &QX_NodeServerInfo::CellSize)
                                                    .member("ServerZone", &QX_NodeServerInfo::ServerZone)
                                                    .member("ServerName", &QX_NodeServerInfo::ServerName)
                                                    .member("ServerStatus", &QX_NodeServerInfo::ServerStatus)
                                                    .member("node_menu", &QX_NodeServerInfo::node_menu)
                                                    .menuHandler("onZoneNodeClick", &QX_NodeServerInfo::onZoneNodeClick)
                                                    .build();
    return decl;
}

bool QX_NodeServerInfo::init(const std::string& zone, const std::string& name, int status, int id) {
    if (!QX_ResWindow::init()) return false;
    zone_ = zone;
    name_ = name;
    status_ = status;
    id_ = id;
    if (kite::Node* root = loadResource(kLayoutFile)) addChild(root);
    applyValues();
    return true;
}

const char* QX_NodeServerInfo::statusText(int status) {
    if (status == 1) return "维护";
    if (status == 2) return "新";
    return "爆满";
}

kite::Color3B QX_NodeServerInfo::statusColor(int status) {
    if (status == 1) return kite::Color3B(166, 166, 166);
    if (status == 2) return kite::Color3B(0, 255, 0);
    return kite::Color3B(255, 0, 0);
}

void QX_NodeServerInfo::applyValues() {
    NSGameHelper::setText(ServerZone, zone_);
    NSGameHelper::setText(ServerName, name_);
    if (ServerStatus != nullptr) {
        ServerStatus->setString(statusText(status_));
        ServerStatus->setColor(statusColor(status_));
    }
}

void QX_NodeServerInfo::onZoneNodeClick(kite::Object*) { QX_LayerFirstLogin::chooseServer(id_, this); }
