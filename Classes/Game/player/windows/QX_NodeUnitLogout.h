// The log-off row: the waiting indicator (5 s) and the SDK logout.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class Node;
}  // namespace kite

class QX_NodeUnitLogout : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeUnitLogout> {
public:
    KITE_CREATE(QX_NodeUnitLogout)
    bool init() override;
    static const kite::LayoutDeclaration& declaration();

    void onUNRegistClick(kite::Object* sender, unsigned int events);

    kite::Node* getSizeNode() const { return size; }

    static constexpr const char* kLayout = "res/setting_node_logoff.ccbi";

private:
    kite::Node* size = nullptr;  // nodes of the row's own layout
};
