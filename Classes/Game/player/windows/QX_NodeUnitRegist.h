// The account row: opens the registration page (tag 105). No setting kind names it.
// The page belongs to the login road, which supplies it through registrationPage.
#pragma once

#include "QX_Hook.h"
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

    // A new autoreleased registration page that binds the guest account (tag
    // 105), or null. The level-up window offers the same page.
    static QX_Hook<kite::Node*()> registrationPage;

    kite::Node* getSizeNode() const { return size; }

    static constexpr const char* kLayout = "res/setting_node_account.ccbi";

private:
    kite::Node* size = nullptr;  // nodes of the row's own layout
};
