// The gift-code row: an edit box ("输礼包码领取") and a button that has the nearest
// role detail panel above it send the box's text as a gift code.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class EditBox;
class Node;
}  // namespace kite

class QX_NodeUnitCode : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeUnitCode> {
public:
    KITE_CREATE(QX_NodeUnitCode)
    bool init() override;
    static const kite::LayoutDeclaration& declaration();

    void onCodeRewardClick(kite::Object* sender, unsigned int events);

    kite::EditBox* getEditBox() const { return m_pEditBox; }
    kite::Node* getSizeNode() const { return size; }

    static constexpr const char* kLayout = "res/setting_node_giftexchange.ccbi";

private:
    kite::Node* size = nullptr;  // nodes of the row's own layout
    kite::EditBox* m_pEditBox = nullptr;
};
