// One zone tab of the server panel: the first and last list positions of the
// zone ("%d" each) and a selection mark (hidden at first).
//
// Layout "res/severchoose_node_label.ccbi": "size" (its size is the tab's),
// labels "m_pBeginServerZone" and "m_pEndServerZone", menu "m_pNodeMenu" (does
// not swallow touches), "m_pNodeSelect" (the mark), menu item "m_pMenuImage"
// (no press scaling); handler "onServerZoneClicked" shows the zone on the
// panel above.
#pragma once

#include "QX_ResWindow.h"
#include "kite/base/Geometry.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {
class Menu;
class MenuItem;
class TtfLabel;
}  // namespace kite

class QX_NodeServerZone : public QX_ResWindow, public kite::DeclaredLayout<QX_NodeServerZone> {
public:
    KITE_CREATE(QX_NodeServerZone)
    static QX_NodeServerZone* create(int first, int last);
    bool init() override;

    void setDetail(int first, int last);
    void select(bool selected);
    bool isSelected() const;
    void onServerZoneClicked(kite::Object* sender);
    // The tab size, measured once from a throwaway tab's "size".
    static kite::Size getWndSize();

    static const kite::LayoutDeclaration& declaration();

    unsigned short getFirst() const { return first_; }
    unsigned short getLast() const { return last_; }
    kite::TtfLabel* getBeginLabel() const { return m_pBeginServerZone; }
    kite::TtfLabel* getEndLabel() const { return m_pEndServerZone; }
    kite::MenuItem* getMenuImage() const { return m_pMenuImage; }

    static constexpr const char* kLayoutFile = "res/severchoose_node_label.ccbi";
    static constexpr float kFallbackWidth = 120.0f;
    static constexpr float kFallbackHeight = 60.0f;

private:
    unsigned short first_ = 0;
    unsigned short last_ = 0;
    bool selected_ = false;
    kite::Node* size = nullptr;
    kite::TtfLabel* m_pBeginServerZone = nullptr;
    kite::TtfLabel* m_pEndServerZone = nullptr;
    kite::Menu* m_pNodeMenu = nullptr;
    kite::Node* m_pNodeSelect = nullptr;
    kite::MenuItem* m_pMenuImage = nullptr;
};
