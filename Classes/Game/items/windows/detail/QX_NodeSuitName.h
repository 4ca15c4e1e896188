// The suit panel's name row ("res/suit_node_name.ccbi"): the suit's name,
// coloured by the suit's star. getNodeSize() is the size of "m_pNodeSize".
#pragma once

#include <string>

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class TtfLabel;
}

class QX_NodeSuitName : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeSuitName> {
public:
    KITE_CREATE(QX_NodeSuitName)
    bool init() override;
    static const kite::LayoutDeclaration& declaration();
    void onResetWnd() override;

    // Stores the text, colours the label by the star and redraws; a null text is ignored.
    void setName(const char* text, unsigned char star);
    kite::Size getNodeSize() const;
    kite::TtfLabel* getNameLabel() const { return m_pSuitName; }

    static constexpr const char* kLayoutFile = "res/suit_node_name.ccbi";

private:
    kite::Node* m_pNodeSize = nullptr;  // nodes of the row's own layout
    kite::TtfLabel* m_pSuitName = nullptr;
    std::string name_;
    unsigned char star_ = 0;
};
