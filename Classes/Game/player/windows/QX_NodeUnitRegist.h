// The account row: opens the registration page (tag 105). No setting kind names it.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class Node;
}  // namespace kite

class QX_NodeUnitRegist : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeUnitRegist> {
public:
    KITE_CREATE(QX_NodeUnitRegist)
    bool init() override;
    static const kite::LayoutDeclaration& declaration();

    void onRegistClick(kite::Object* sender, unsigned int events);

    kite::Node* getSizeNode() const { return size; }

    static constexpr const char* kLayout = "res/setting_node_account.ccbi";

private:
    kite::Node* size = nullptr;  // nodes of the row's own layout
};
