// Smoke rows of the login pages: the login background, the update screen, the
// first login page, the server list and panel with its nodes, the account
// window and the registration page.
#include "SmokeTable.h"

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

// The first login page (built by the background on its next frame) ends any
// earlier game-server link, as before every new login.
QX_SMOKE_WINDOW(QX_LoginBackground, "", [](smoke::Context&) -> kite::Node* { return QX_LoginBackground::create(false); })
    .endsLink();
QX_SMOKE_WINDOW(QX_LoginBackground, "with the update check", [](smoke::Context&) -> kite::Node* {
    return QX_LoginBackground::create(true);
}).endsLink();
QX_SMOKE_WINDOW(QX_LayerResourceUpdate, "", [](smoke::Context&) -> kite::Node* { return QX_LayerResourceUpdate::create(); });
QX_SMOKE_WINDOW(QX_LayerFirstLogin, "", [](smoke::Context&) -> kite::Node* { return QX_LayerFirstLogin::create(); })
    .endsLink()
    // The SDK login of this build's source type starts at once: its waiting layer covers the page.
    .hidden({"onClickInputAccountGuest", "onClickServerList", "onGusetLoginClicked", "onLoginClicked",
             "onLoginClicked1", "onLoginClicked2"});
// No layout of its own: the back button's handler has no widget here.
QX_SMOKE_WINDOW(QX_SceneServerList, "", [](smoke::Context&) -> kite::Node* { return QX_SceneServerList::create(); })
    .hidden({"onCloseClick"});
QX_SMOKE_WINDOW(QX_LayerServerPanel, "", [](smoke::Context&) -> kite::Node* { return QX_LayerServerPanel::create(); });
QX_SMOKE_WINDOW(QX_NodeServerZone, "", [](smoke::Context&) -> kite::Node* { return QX_NodeServerZone::create(1, 16); });
QX_SMOKE_WINDOW(QX_NodeServerItem, "", [](smoke::Context&) -> kite::Node* { return QX_NodeServerItem::create(1, "一服", 2); });
QX_SMOKE_WINDOW(QX_NodeServerInfo, "", [](smoke::Context&) -> kite::Node* {
    return QX_NodeServerInfo::create("1区", "一服", 2, 1);
});
QX_SMOKE_WINDOW(QX_LayerAccountMgr, "", [](smoke::Context&) -> kite::Node* { return QX_LayerAccountMgr::create(); })
    .endsLink()
    .hidden({"onExistAccountLogin"});  // no account file: the existing-account button stays hidden
QX_SMOKE_WINDOW(QX_SceneRegist, "", [](smoke::Context&) -> kite::Node* { return QX_SceneRegist::create(105); });
QX_SMOKE_WINDOW(QX_SceneRegist, "without a tag", [](smoke::Context&) -> kite::Node* { return QX_SceneRegist::create(0); });
