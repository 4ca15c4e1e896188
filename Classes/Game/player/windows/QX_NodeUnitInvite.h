// The invite row: the nearest role detail panel gives its place to the invite
// window. No setting kind names it.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class Node;
}  // namespace kite

class QX_NodeUnitInvite : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeUnitInvite> {
public:
    KITE_CREATE(QX_NodeUnitInvite)
    bool init() override;
    static const kite::LayoutDeclaration& declaration();

    void onRewardDetailClick(kite::Object* sender, unsigned int events);

    kite::Node* getSizeNode() const { return size; }

    static constexpr const char* kLayout = "res/setting_node_invitegift.ccbi";

private:
    kite::Node* size = nullptr;  // nodes of the row's own layout
};
