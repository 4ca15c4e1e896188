/*
 * Hosts the server panel and passes a close request up to the first login page that contains this
 * layer. The layout's close button and the back action share one path, which climbs the parent
 * chain until it meets that page. Without such a page, as in the scene built here, the request is
 * only logged.
 */
#include "QX_SceneServerList.h"

#include "QX_LayerFirstLogin.h"
#include "QX_LayerServerPanel.h"
#include "QX_Log.h"
#include "kite/scene/Scene.h"

const kite::LayoutDeclaration& QX_SceneServerList::declaration() {
    // Built on the first call and shared by all instances, so it holds member pointers and not
    // object addresses.
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<QX_SceneServerList>()
                                                    .member("ServerList", &QX_SceneServerList::ServerList)
                                                    .member("CellSize", &QX_SceneServerList::CellSize)
                                                    .controlHandler("onCloseClick", &QX_SceneServerList::onCloseClick)
                                                    .build();
    return decl;
}

const kite::LayoutDeclaration* QX_SceneServerList::layoutDeclaration() const { return &declaration(); }

bool QX_SceneServerList::init() {
    if (!QX_ResWindow::init()) return false;
    panel_ = QX_LayerServerPanel::create();
    // A missing panel does not fail init; the layer then stands without one and getPanel returns
    // null.
    if (panel_ != nullptr) addChild(panel_);
    return true;
}

kite::Scene* QX_SceneServerList::scene() {
    kite::Scene* s = kite::Scene::create();
    if (s == nullptr) return nullptr;
    if (QX_SceneServerList* layer = create()) s->addChild(layer);
    return s;
}

void QX_SceneServerList::sendversion() {
    ++sendVersionCount_;
    QX_LOG("QX_SceneServerList: the game-server login is asked for");
}

void QX_SceneServerList::onBackClicked(kite::Object* sender) {
    // The page may remove this layer while closing the list, so a reference is held until the call
    // returns.
    kite::RefPtr<QX_SceneServerList> hold(this);
    // The page need not be the direct parent; the nearest one above wins.
    for (kite::Node* n = parent(); n != nullptr; n = n->parent()) {
        if (QX_LayerFirstLogin* page = dynamic_cast<QX_LayerFirstLogin*>(n)) {
            page->onServerListClosed(sender);
            return;
        }
    }
    QX_LOG("QX_SceneServerList: no first login page to return to");
}

void QX_SceneServerList::onCloseClick(kite::Object* sender, unsigned int) { onBackClicked(sender); }
