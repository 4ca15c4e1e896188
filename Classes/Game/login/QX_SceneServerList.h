// The server-list layer that the first login page pushes onto itself: it
// hosts the server panel and sends the game-server login.
//
// So far it holds the layer half: create() with the panel, the back button,
// the empty delegate slots and a server table that is never built;
// sendversion() only records that the game-server login was asked for.
#pragma once

#include "QX_ResWindow.h"
#include "kite/base/Geometry.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/LayoutInterfaces.h"
#include "kite/ui/TableView.h"

namespace kite {
class Scene;
}

class QX_LayerServerPanel;

class QX_SceneServerList : public QX_ResWindow,
                           public kite::LayoutHandlerResolver,
                           public kite::TableViewDataSource,
                           public kite::TableViewDelegate,
                           public kite::LayoutDeclarationSource {
public:
    KITE_CREATE(QX_SceneServerList)
    bool init() override;
    // A scene holding one such layer (nothing uses it).
    static kite::Scene* scene();

    kite::ObjectHandler onResolveMenuHandler(kite::Object*, const char*) override { return nullptr; }
    kite::ControlHandler onResolveControlHandler(kite::Object*, const char*) override { return nullptr; }
    const kite::LayoutDeclaration* layoutDeclaration() const override;

    // Scroll and table delegate slots: nothing to do.
    void scrollViewDidScroll(kite::ScrollView*) override {}
    void scrollViewDidZoom(kite::ScrollView*) override {}
    void tableCellTouched(kite::TableView*, kite::TableViewCell*) override {}
    // The server table (never built): the bound cell size and no cells.
    kite::Size cellSizeForTable(kite::TableView*) override { return cellSize_; }
    kite::TableViewCell* tableCellAtIndex(kite::TableView*, unsigned int) override { return nullptr; }
    unsigned int numberOfCellsInTableView(kite::TableView*) override { return 0; }

    // Starts the game-server login (recorded until the game-server login lands).
    virtual void sendversion();
    // Asks the first login page above to close the server list.
    void onBackClicked(kite::Object* sender);
    void onCloseClick(kite::Object* sender, unsigned int events);

    int sendVersionCount() const { return sendVersionCount_; }
    bool getForcedUpdate() const { return forcedUpdate_; }
    QX_LayerServerPanel* getPanel() const { return panel_; }

private:
    static const kite::LayoutDeclaration& declaration();

    bool forcedUpdate_ = false;
    kite::Size cellSize_;
    kite::Node* ServerList = nullptr;
    kite::Node* CellSize = nullptr;
    QX_LayerServerPanel* panel_ = nullptr;  // a child
    int sendVersionCount_ = 0;
};
