// The feedback row: opens the feedback feature's main window (type 109). No
// setting kind names it.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class Node;
}  // namespace kite

class QX_NodeUnitFAQ : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeUnitFAQ> {
public:
    KITE_CREATE(QX_NodeUnitFAQ)
    bool init() override;
    static const kite::LayoutDeclaration& declaration();

    void onEnterClicked(kite::Object* sender, unsigned int events);

    kite::Node* getSizeNode() const { return size; }

    static constexpr const char* kLayout = "res/setting_node_bugmail.ccbi";
    static constexpr int kFeedbackType = 109;

private:
    kite::Node* size = nullptr;  // nodes of the row's own layout
};
