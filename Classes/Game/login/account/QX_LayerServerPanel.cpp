/*
 * Lets the player pick a server by zone or take the last one used. init builds a horizontal table
 * of zone tabs and a vertical scroll view inside two layout nodes, then selectRange fills the view
 * with a new button container and marks the matching tab. zoneIndex_ is the shared record of the
 * chosen zone: tabs read it when the table asks for a cell, and resetServerZone updates the tabs
 * that already exist. The last-login part looks its server up in QX_ServerList on each use.
 */
#include "QX_LayerServerPanel.h"

#include <cstdio>

#include "NSGameHelperNodes.h"
#include "QX_LayerFirstLogin.h"
#include "QX_LayerServerContainer.h"
#include "QX_Log.h"
#include "QX_NodeServerItem.h"
#include "QX_NodeServerZone.h"
#include "QX_SceneServerList.h"
#include "QX_ServerList.h"
#include "QX_ServerZoneCell.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/ScrollView.h"

const kite::LayoutDeclaration& QX_LayerServerPanel::declaration() {
    static const kite::LayoutDeclaration decl =
        kite::LayoutDeclaration::Builder<QX_LayerServerPanel>()
            .member("m_pServerContainer", &QX_LayerServerPanel::m_pServerContainer)
            .member("m_pServerView", &QX_LayerServerPanel::m_pServerView)
            .member("m_pNodeLastLogin", &QX_LayerServerPanel::m_pNodeLastLogin)
            .member("m_pNodeServerState1", &QX_LayerServerPanel::m_pNodeServerState1)
            .member("m_pNodeServerState2", &QX_LayerServerPanel::m_pNodeServerState2)
            .member("m_pNodeServerState3", &QX_LayerServerPanel::m_pNodeServerState3)
            .member("m_pTTFName", &QX_LayerServerPanel::m_pTTFName)
            .member("m_pTTFID", &QX_LayerServerPanel::m_pTTFID)
            .menuHandler("onCloseClick", &QX_LayerServerPanel::onCloseClick)
            .menuHandler("onOldServerClicked", &QX_LayerServerPanel::onOldServerClicked)
            .build();
    return decl;
}

// The views are created before selectRange, which needs serverView_ to show its container. A
// missing layout node only leaves its view out; the panel still initializes.
bool QX_LayerServerPanel::init() {
    if (!QX_ResWindow::init()) return false;
    if (kite::Node* root = loadResource(kLayoutFile)) addChild(root);
    if (m_pServerContainer != nullptr) {
        zoneTable_ = kite::TableView::create(this, m_pServerContainer->contentSize());
        if (zoneTable_) {
            zoneTable_->setDirection(kite::ScrollDirection::Horizontal);
            zoneTable_->setSwallowsTouches(false);
            m_pServerContainer->addChild(zoneTable_.get());
            // The first tabs are made while zoneIndex_ is still 0, so the first zone is marked
            // from the start.
            zoneTable_->reloadData();
        }
    }
    if (m_pServerView != nullptr) {
        serverView_ = kite::ScrollView::create(m_pServerView->contentSize());
        if (serverView_) {
            serverView_->setDirection(kite::ScrollDirection::Vertical);
            serverView_->setSwallowsTouches(false);
            m_pServerView->addChild(serverView_.get());
        }
    }
    selectRange(1, kZoneSize);
    onResetWnd();
    return true;
}

// ---- Zone table

kite::Size QX_LayerServerPanel::cellSizeForTable(kite::TableView*) { return QX_NodeServerZone::getWndSize(); }

unsigned int QX_LayerServerPanel::numberOfCellsInTableView(kite::TableView*) {
    const int count = QX_ServerList::getInstance()->getServerCount();
    if (count <= 0) return 0;
    // Rounds up so that a part-filled zone gets a tab: 33 servers give (33 + 15) / 16 = 3 zones.
    return static_cast<unsigned int>((count + kZoneSize - 1) / kZoneSize);
}

// The mark is worked out from zoneIndex_ on each request, because a reused cell may still show the
// state of another zone. Index 2 covers positions 33 to 48; the end may lie past the last server.
kite::TableViewCell* QX_LayerServerPanel::tableCellAtIndex(kite::TableView* table, unsigned int idx) {
    QX_ServerZoneCell* cell = table != nullptr ? dynamic_cast<QX_ServerZoneCell*>(table->dequeueCell()) : nullptr;
    if (cell == nullptr) cell = QX_ServerZoneCell::create();
    if (cell == nullptr) return nullptr;
    const int first = static_cast<int>(idx) * kZoneSize + 1;
    cell->setZone(first, first + kZoneSize - 1, static_cast<int>(idx) == zoneIndex_);
    return cell;
}

// Null when there is no table, no cell at that index or a cell of another type. Callers then skip
// the tab, which gets its mark from tableCellAtIndex when its cell is made.
QX_NodeServerZone* QX_LayerServerPanel::zoneAt(unsigned int idx) const {
    QX_ServerZoneCell* cell = zoneTable_ ? dynamic_cast<QX_ServerZoneCell*>(zoneTable_->cellAtIndex(idx)) : nullptr;
    return cell != nullptr ? cell->getZone() : nullptr;
}

void QX_LayerServerPanel::resetServerZone(int index) {
    if (index != zoneIndex_) {
        if (QX_NodeServerZone* old = zoneAt(static_cast<unsigned int>(zoneIndex_))) old->select(false);
    }
    // Stored even when the zone has no cell at the moment, so the tab comes up marked later.
    zoneIndex_ = index;
    if (QX_NodeServerZone* now = zoneAt(static_cast<unsigned int>(index))) now->select(true);
}

// first has to be the first position of a zone for the division to give its index: 1 / 16 is zone
// 0, 17 / 16 is zone 1, 33 / 16 is zone 2.
void QX_LayerServerPanel::selectRange(int first, int last) {
    container_ = QX_LayerServerContainer::create(first, last);
    resetServerZone(first / kZoneSize);
    if (!serverView_ || !container_) return;
    serverView_->setContainer(container_.get());
    // Lines up the container's top edge with the view's. A view 300 high with a container 480 high
    // gets the offset -180, which shows the first row and leaves the rest below.
    serverView_->setContentOffset(
        kite::Point(0, serverView_->viewSize().height - container_->contentSize().height), false);
}

// ---- Last login

void QX_LayerServerPanel::onResetWnd() {
    QX_ServerList* list = QX_ServerList::getInstance();
    const int id = list->getLatestServerIDByIndex(0);
    // The id -1 stands for no recent server. An id that is no longer in the list is treated the
    // same way, and the whole node is hidden.
    const QX_ServerRecord* server = id == -1 ? nullptr : list->getServerListByID(id);
    if (server == nullptr) {
        NSGameHelper::setShown(m_pNodeLastLogin, false);
        return;
    }
    NSGameHelper::setShown(m_pNodeLastLogin, true);
    QX_NodeServerItem::showState(server->status, m_pNodeServerState1, m_pNodeServerState2, m_pNodeServerState3);
    NSGameHelper::setText(m_pTTFName, server->name);
    char text[32];
    std::snprintf(text, sizeof(text), "%d服", server->id);
    NSGameHelper::setText(m_pTTFID, text);
}

// Repeats the lookup and both tests of onResetWnd, so a tap does nothing if the server has left
// the list since the node was filled.
void QX_LayerServerPanel::onOldServerClicked(kite::Object*) {
    QX_ServerList* list = QX_ServerList::getInstance();
    const int id = list->getLatestServerIDByIndex(0);
    if (id == -1 || list->getServerListByID(id) == nullptr) return;
    QX_LayerFirstLogin::chooseServer(id, this);
}

void QX_LayerServerPanel::onCloseClick(kite::Object* sender) {
    // The panel keeps no pointer to its owner; the nearest QX_SceneServerList among its ancestors
    // handles the close.
    for (kite::Node* n = parent(); n != nullptr; n = n->parent()) {
        if (QX_SceneServerList* layer = dynamic_cast<QX_SceneServerList*>(n)) {
            layer->onBackClicked(sender);
            return;
        }
    }
    QX_LOG("QX_LayerServerPanel: no server list above the panel");
}
