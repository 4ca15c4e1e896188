// The clear-cache row: forgets the chat records and says "清除成功".
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class Node;
}  // namespace kite

class QX_NodeUnitClearCache : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeUnitClearCache> {
public:
    KITE_CREATE(QX_NodeUnitClearCache)
    bool init() override;
    static const kite::LayoutDeclaration& declaration();

    void onClearClick(kite::Object* sender, unsigned int events);

    kite::Node* getSizeNode() const { return size; }

    static constexpr const char* kLayout = "res/setting_node_input.ccbi";

private:
    kite::Node* size = nullptr;  // nodes of the row's own layout
};
