// Smoke rows of the login pages (SDK build: no HTTP at build; a request a
// handler sends fails at once, no server address being set).
#include "QX_LayerAccountMgr.h"
#include "QX_LayerFirstLogin.h"
#include "QX_LayerResourceUpdate.h"
#include "QX_LayerServerPanel.h"
#include "QX_LoginBackground.h"
#include "QX_NodeServerInfo.h"
#include "QX_NodeServerItem.h"
#include "QX_NodeServerZone.h"
#include "QX_SceneRegist.h"
#include "QX_SceneServerList.h"
#include "SmokeTable.h"
#include "kite/scene/Scene.h"

QX_SMOKE_WINDOW(QX_LoginBackground, "before its update check", [](smoke::Context&) -> kite::Node* {
    // The check would open the first login page, which has its own row.
    QX_LoginBackground* b = QX_LoginBackground::create(true);
    if (b != nullptr) b->cancelPendingCheck();
    return b;
});

QX_SMOKE_WINDOW(QX_LayerResourceUpdate, "", [](smoke::Context&) -> kite::Node* {
    return QX_LayerResourceUpdate::create();
});

QX_SMOKE_WINDOW(QX_LayerFirstLogin, "", [](smoke::Context&) -> kite::Node* {
    return QX_LayerFirstLogin::create();
}).freshWindowPerHandler().endsGameLink();

QX_SMOKE_WINDOW(QX_SceneServerList, "", [](smoke::Context&) -> kite::Node* {
    return QX_SceneServerList::create();
});

QX_SMOKE_WINDOW(QX_LayerServerPanel, "", [](smoke::Context&) -> kite::Node* {
    return QX_LayerServerPanel::create();
});

QX_SMOKE_WINDOW(QX_NodeServerZone, "", [](smoke::Context&) -> kite::Node* {
    return QX_NodeServerZone::create(1, 16);
});

QX_SMOKE_WINDOW(QX_NodeServerItem, "", [](smoke::Context&) -> kite::Node* {
    return QX_NodeServerItem::create(1, "一服", 2);
});

QX_SMOKE_WINDOW(QX_NodeServerInfo, "", [](smoke::Context&) -> kite::Node* {
    return QX_NodeServerInfo::create("1区", "一服", 2, 1);
});

QX_SMOKE_WINDOW(QX_LayerAccountMgr, "", [](smoke::Context&) -> kite::Node* {
    return QX_LayerAccountMgr::create();
}).freshWindowPerHandler().hidden({"onExistAccountLogin"});  // the open tab's own button is off

QX_SMOKE_WINDOW(QX_SceneRegist, "registration", [](smoke::Context& c) -> kite::Node* {
    QX_SceneRegist* page = QX_SceneRegist::create(0);
    if (page != nullptr) c.scene()->addChild(page, 4);
    return page;
});

QX_SMOKE_WINDOW(QX_SceneRegist, "guest binding", [](smoke::Context& c) -> kite::Node* {
    QX_SceneRegist* page = QX_SceneRegist::create(QX_SceneRegist::kBindTag);
    if (page != nullptr) c.scene()->addChild(page, 4);
    return page;
});
