// The server-list layer that the first login page pushes onto itself: it
// hosts the server panel and sends the game-server login.
//
// sendversion() starts the game-server login: 12301 with the version, and on
// its verdict (12302 result 1) the account login 10001. The login verdict
// 10002 opens the next scene: the loading scene for a role with a partner,
// role creation on the partner choice for a role without one, and the demo
// fight for an account without a role. A forced update (12302 result 2) mutes
// every later 10002 of this layer. The delegate slots are empty and the server
// table is never built.
#pragma once

#include "QX_GameLogin.h"
#include "QX_ReplyRegistration.h"
#include "QX_ResWindow.h"
#include "kite/base/Geometry.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/ui/TableView.h"

namespace kite {
class Scene;
}

class QX_LayerServerPanel;
class QX_MsgBuffer;
class SocketResponse;

class QX_SceneServerList : public QX_ResWindow,
                           public kite::TableViewDataSource,
                           public kite::TableViewDelegate,
                           public kite::DeclaredLayout<QX_SceneServerList> {
public:
    KITE_CREATE(QX_SceneServerList)
    bool init() override;
    // A scene holding one such layer (nothing uses it).
    static kite::Scene* scene();

    static const kite::LayoutDeclaration& declaration();

    // Scroll and table delegate slots: nothing to do.
    void scrollViewDidScroll(kite::ScrollView*) override {}
    void scrollViewDidZoom(kite::ScrollView*) override {}
    void tableCellTouched(kite::TableView*, kite::TableViewCell*) override {}
    // The server table (never built): the bound cell size and no cells.
    kite::Size cellSizeForTable(kite::TableView*) override { return cellSize_; }
    kite::TableViewCell* tableCellAtIndex(kite::TableView*, unsigned int) override { return nullptr; }
    unsigned int numberOfCellsInTableView(kite::TableView*) override { return 0; }

    // Starts the game-server login: registers 12302, the waiting layer, 12301, request 7.
    virtual void sendversion();
    // Registers 10002, the waiting layer, sends 10001.
    void sendaccount_login();
    // Sends the server selection (request 7) and makes the id the selected one.
    void http_sendserver_info(int serverId);
    // The registrations sendversion and sendaccount_login make.
    void registerVersionReply();
    void registerLoginReply();
    // The handler of 12302 and 10002.
    void onMsgRecv(kite::Object* client, SocketResponse* response);
    // The forced-update box's button.
    void goUpdate(kite::Object* sender);
    // Asks the first login page above to close the server list.
    void onBackClicked(kite::Object* sender);
    void onCloseClick(kite::Object* sender, unsigned int events);

    int sendVersionCount() const { return sendVersionCount_; }
    bool getForcedUpdate() const { return forcedUpdate_; }
    QX_LayerServerPanel* getPanel() const { return panel_.get(); }

private:
    void recvVersion(QX_MsgBuffer* b);
    void recvAccountLogin(QX_MsgBuffer* b);

    bool forcedUpdate_ = false;
    kite::Size cellSize_;
    kite::Node* ServerList = nullptr;
    kite::Node* CellSize = nullptr;
    kite::WeakRef<QX_LayerServerPanel> panel_;  // a child: gone when it is removed
    int sendVersionCount_ = 0;
    // Each verdict is registered around its own request and ended when it arrives.
    QX_ReplyRegistration versionReply_{this, &QX_SceneServerList::onMsgRecv, {QX_GameLogin::kVersionReplyId}};
    QX_ReplyRegistration loginReply_{this, &QX_SceneServerList::onMsgRecv, {QX_GameLogin::kLoginReplyId}};
};
