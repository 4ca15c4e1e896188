// The items one team position wears, as a list ("res/card_layer_switchequipment.ccbi",
// both titles "装备提升"): the slot's items at positions 1 to 6 that are
// present, in position order, each in a plain item cell. The window shows the
// role header; its close button closes it with a redraw of the window below.
// Nothing opens it yet.
#pragma once

#include "QX_ResWindow.h"
#include "TeamDataStruct.h"
#include "kite/base/ObjectArray.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/ui/TableView.h"

namespace kite {
class TtfLabel;
}

class QX_LayerDressedEquip : public QX_ResWindow,
                             public kite::TableViewDataSource,
                             public kite::DeclaredLayout<QX_LayerDressedEquip> {
public:
    static constexpr const char* kLayoutFile = "res/card_layer_switchequipment.ccbi";
    static constexpr const char* kTitle = "装备提升";
    static constexpr int kPositions = 6;

    // A slot of the team data is read again at each redraw; any other slot's
    // items are taken as they are now. Null when the layout cannot be read.
    static QX_LayerDressedEquip* create(TeamDataStruct* slot);
    using QX_ResWindow::init;
    bool init() override;
    // Finds the slot among the team's (a slot of no team is copied), then init().
    bool init(TeamDataStruct* slot);
    static const kite::LayoutDeclaration& declaration();

    void onResetWnd() override;
    void onCloseClicked(kite::Object* sender);

    kite::Size cellSizeForTable(kite::TableView*) override;
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(kite::TableView*) override;

    // ---- Read-back
    kite::ObjectArray* getItems() const { return items_.get(); }
    kite::TableView* getTable() const { return table_.get(); }
    kite::TtfLabel* getTitle() const { return chapterText; }

protected:
    QX_LayerDressedEquip();
    template <class T, class... Args>
    friend T* kite::createAutoreleased(Args&&... args);

private:
    const TeamDataStruct* slot() const;

    int teamIndex_ = -1;     // the team data's slot shown, or -1
    TeamDataStruct own_;     // the slot's items when it is not the team data's
    kite::RefPtr<kite::ObjectArray> items_;
    kite::RefPtr<kite::TableView> table_;
    kite::Node* SubItemPositionSign2 = nullptr;
    kite::TtfLabel* chapterText = nullptr;
    kite::TtfLabel* chapterText1 = nullptr;
};
