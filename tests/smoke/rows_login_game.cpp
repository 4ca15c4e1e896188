// Smoke rows of role creation, the partner choice, the starter-pet window
// with its confirm popups, and the login notice board.
#include "LoopbackGameServer.h"
#include "QX_LayerSelectMonster.h"
#include "QX_LayerSelectPetConfirm.h"
#include "QX_LoginNotice.h"
#include "QX_ResWindow.h"
#include "QX_RoleLayerSelectPartner.h"
#include "QX_SceneRoleCreate.h"
#include "QX_ServerList.h"
#include "SmokeTable.h"
#include "kite/scene/Scene.h"

namespace {

void facts(bool hasRole, bool partner, unsigned char code) {
    QX_ServerList* list = QX_ServerList::getInstance();
    list->setisCreateRole(hasRole);
    list->setIsSelectParnter(partner);
    list->setIsShowCode(code);
}

}  // namespace

// While the opening animation plays its blocker covers the buttons (the menu
// items take touches first).
#define kUnderOpening {"onCommitClicked", "onRandomClicked", "onNextStepClicked"}

QX_SMOKE_WINDOW(QX_SceneRoleCreate, "", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("config/role_name.xml");
    c.useFixture("config/firstcard.xml");
    facts(false, false, 0);
    return QX_SceneRoleCreate::create();
}).hidden(kUnderOpening);
QX_SMOKE_WINDOW(QX_SceneRoleCreate, "with the invite-code box", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("config/role_name.xml");
    c.useFixture("config/firstcard.xml");
    facts(false, false, 1);
    return QX_SceneRoleCreate::create();
}).hidden(kUnderOpening);
QX_SMOKE_WINDOW(QX_SceneRoleCreate, "a role without a partner", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("config/firstcard.xml");
    facts(true, false, 0);
    return QX_SceneRoleCreate::create();
}).hidden({"onMaleClicked", "onFemaleClicked", "onCommitClicked", "onRandomClicked", "onNextStepClicked"});
QX_SMOKE_WINDOW(QX_RoleLayerSelectPartner, "", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("config/firstcard.xml");
    QX_ResWindow* base = QX_ResWindow::create();
    c.scene()->addChild(base);
    QX_RoleLayerSelectPartner* layer = QX_RoleLayerSelectPartner::create();
    if (layer != nullptr) base->pushWindow(layer, false);
    return layer;
}).hidden({"onEnterClicked"});  // under the opening animation's blocker
// Its claim's answer takes the waiting layer down (a result that shows nothing).
QX_SMOKE_WINDOW(QX_LayerSelectMonster, "", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("config/firstcard.xml");
    return QX_LayerSelectMonster::create();
}).serverAnswers([](LoopbackGameServer& s) {
    s.on(10182, LoopbackGameServer::Script().send(LoopbackGameServer::frame(10183, {9})));
});
QX_SMOKE_WINDOW(QX_LayerSelectPetConfirm, "first pet", [](smoke::Context&) -> kite::Node* {
    return QX_LayerSelectPetConfirm::create(0);
});
QX_SMOKE_WINDOW(QX_LayerSelectPetConfirm, "second pet", [](smoke::Context&) -> kite::Node* {
    return QX_LayerSelectPetConfirm::create(1);
});
QX_SMOKE_WINDOW(QX_LayerSelectPetConfirm, "third pet", [](smoke::Context&) -> kite::Node* {
    return QX_LayerSelectPetConfirm::create(2);
});
QX_SMOKE_WINDOW(QX_LoginNotice, "", [](smoke::Context&) -> kite::Node* { return QX_LoginNotice::create(); });
