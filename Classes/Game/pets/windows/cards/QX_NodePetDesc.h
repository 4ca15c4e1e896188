// A small text node that shows a card description ("res/card_node_des.ccbi"):
// the label "m_pTextDesc", with the size of "m_pNodeSize" as its own size.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class TtfLabel;
}  // namespace kite

class QX_NodePetDesc : public QX_ResWindow, public kite::DeclaredLayout<QX_NodePetDesc> {
public:
    static constexpr const char* kLayoutFile = "res/card_node_des.ccbi";

    // Null when the layout does not load.
    static QX_NodePetDesc* create();
    // Null when the text is null or the layout does not load.
    static QX_NodePetDesc* create(const char* text);
    bool init() override;
    static const kite::LayoutDeclaration& declaration();

    // False (and nothing changed) for a null text.
    bool setText(const char* text);
    kite::TtfLabel* getTextLabel() const { return m_pTextDesc; }

protected:
    QX_NodePetDesc() = default;
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    kite::Node* m_pNodeSize = nullptr;
    kite::TtfLabel* m_pTextDesc = nullptr;
};
