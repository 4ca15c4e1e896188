// One reward as icon, frame and name ("res/suit_node_icon.ccbi"): the bare
// name for a count below 2, else "%s X%d"; coloured by star.
#pragma once

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class Layer;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_NodeRewardUnit : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeRewardUnit> {
public:
    using QX_ResWindow::init;
    // Null for a template id without item template.
    static QX_NodeRewardUnit* create(unsigned short templateId, unsigned short count);
    virtual bool init(unsigned short templateId, unsigned short count);
    void onResetWnd() override;
    static const kite::LayoutDeclaration& declaration();

    kite::TtfLabel* getNameLabel() const { return m_pItemName; }

    static constexpr const char* kLayoutFile = "res/suit_node_icon.ccbi";

private:
    kite::Sprite* m_pItemFrame = nullptr;
    kite::Sprite* m_pItemIcon = nullptr;
    kite::TtfLabel* m_pItemName = nullptr;
    kite::Layer* scroller = nullptr;
    unsigned short templateId_ = 0;
    unsigned short count_ = 0;
};
