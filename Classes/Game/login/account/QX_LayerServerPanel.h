// The server panel: a row of zone tabs of 16 list positions each, a grid of
// server buttons for the chosen zone and a button for the last server used.
//
// Layout "res/severchoose_layer.ccbi": "m_pServerContainer" (the tab row's
// place and size), "m_pServerView" (the button grid's), "m_pNodeLastLogin",
// the three state nodes, labels "m_pTTFName" and "m_pTTFID"; handlers
// "onCloseClick" and "onOldServerClicked".
//
// The zone tabs are a table of QX_ServerZoneCell: a cell the table takes back
// is handed out again for another zone and shows it on the tab it already has.
#pragma once

#include "QX_LayerServerContainer.h"
#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/ui/ScrollView.h"
#include "kite/ui/TableView.h"

namespace kite {
class ScrollView;
class TtfLabel;
}  // namespace kite

class QX_LayerServerContainer;
class QX_NodeServerZone;

class QX_LayerServerPanel : public QX_ResWindow,
                            public kite::TableViewDataSource,
                            public kite::DeclaredLayout<QX_LayerServerPanel> {
public:
    KITE_CREATE(QX_LayerServerPanel)
    bool init() override;

    static const kite::LayoutDeclaration& declaration();

    // Zone table: a reused cell shows the zone of its new index.
    kite::Size cellSizeForTable(kite::TableView* table) override;
    kite::TableViewCell* tableCellAtIndex(kite::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(kite::TableView* table) override;

    // Shows the buttons of list positions first to last and marks their zone.
    void selectRange(int first, int last);
    void resetServerZone(int index);
    // The last-login node from the first recent id.
    void onResetWnd() override;

    void onOldServerClicked(kite::Object* sender);
    void onCloseClick(kite::Object* sender);

    int getZoneIndex() const { return zoneIndex_; }
    kite::TableView* getZoneTable() const { return zoneTable_.get(); }
    kite::ScrollView* getServerView() const { return serverView_.get(); }
    QX_LayerServerContainer* getContainer() const { return container_.get(); }
    QX_NodeServerZone* zoneAt(unsigned int idx) const;
    kite::Node* getLastLoginNode() const { return m_pNodeLastLogin; }
    kite::TtfLabel* getNameLabel() const { return m_pTTFName; }
    kite::TtfLabel* getIdLabel() const { return m_pTTFID; }

    static constexpr const char* kLayoutFile = "res/severchoose_layer.ccbi";
    static constexpr int kZoneSize = 16;

private:
    int zoneIndex_ = 0;
    kite::RefPtr<kite::TableView> zoneTable_;
    kite::RefPtr<kite::ScrollView> serverView_;
    kite::RefPtr<QX_LayerServerContainer> container_;
    kite::Node* m_pServerContainer = nullptr;
    kite::Node* m_pServerView = nullptr;
    kite::Node* m_pNodeLastLogin = nullptr;
    kite::Node* m_pNodeServerState1 = nullptr;
    kite::Node* m_pNodeServerState2 = nullptr;
    kite::Node* m_pNodeServerState3 = nullptr;
    kite::TtfLabel* m_pTTFName = nullptr;
    kite::TtfLabel* m_pTTFID = nullptr;
};
