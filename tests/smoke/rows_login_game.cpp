// Smoke rows of role creation, the partner choice, the starter-pet window
// with its confirm popups, and the login notice board.
#include "LoopbackGameServer.h"
#include "QX_LayerAnimation.h"
#include "QX_LayerSelectMonster.h"
#include "QX_LayerSelectPetConfirm.h"
#include "QX_LoginNotice.h"
#include "QX_ResWindow.h"
#include "QX_RoleLayerSelectPartner.h"
#include "QX_SceneRoleCreate.h"
#include "QX_ServerList.h"
#include "SmokeTable.h"
#include "kite/scene/Scene.h"
#include "kite/ui/EditBox.h"

namespace {

void facts(bool hasRole, bool partner, unsigned char code) {
    QX_ServerList* list = QX_ServerList::getInstance();
    list->setisCreateRole(hasRole);
    list->setIsSelectParnter(partner);
    list->setIsShowCode(code);
}

// The server takes the typed name (10017, result 1): the partner choice opens.
void nameChecked(LoopbackGameServer& s) {
    s.on(10016, LoopbackGameServer::Script().send(LoopbackGameServer::frame(10017, {1})));
}

// The opening animation's blocker covers the buttons while it plays: the rows
// end it as its timeline's end would, and type a name, so that the name check,
// the random name and the commit are pressed. The rows "under its opening
// animation" list the buttons the animation still covers when they are pressed.
template <class Window>
void endOpening(Window* window) {
    if (window == nullptr) return;
    std::vector<kite::Node*> animations;
    for (kite::Node* child : window->children())
        if (dynamic_cast<QX_LayerAnimation*>(child) != nullptr) animations.push_back(child);
    for (kite::Node* a : animations) window->onAnimationEnd(a);
}

QX_SceneRoleCreate* typedName(QX_SceneRoleCreate* page) {
    endOpening(page);
    if (page != nullptr && page->getAccountBox() != nullptr) page->getAccountBox()->setText("小智");
    return page;
}

}  // namespace

QX_SMOKE_WINDOW(QX_SceneRoleCreate, "", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("config/role_name.xml");
    c.useFixture("config/firstcard.xml");
    facts(false, false, 0);
    return typedName(QX_SceneRoleCreate::create());
}).serverAnswers(nameChecked);
QX_SMOKE_WINDOW(QX_SceneRoleCreate, "with the invite-code box", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("config/role_name.xml");
    c.useFixture("config/firstcard.xml");
    facts(false, false, 1);
    QX_SceneRoleCreate* page = typedName(QX_SceneRoleCreate::create());
    if (page != nullptr && page->getKeyBox() != nullptr) page->getKeyBox()->setText("QX2046");
    return page;
}).serverAnswers(nameChecked);
QX_SMOKE_WINDOW(QX_SceneRoleCreate, "under its opening animation", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("config/role_name.xml");
    c.useFixture("config/firstcard.xml");
    facts(false, false, 0);
    return QX_SceneRoleCreate::create();
}).hidden({"onMaleClicked", "onCommitClicked", "onRandomClicked", "onNextStepClicked"});
QX_SMOKE_WINDOW(QX_SceneRoleCreate, "a role without a partner", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("config/firstcard.xml");
    facts(true, false, 0);
    return QX_SceneRoleCreate::create();
}).hidden({"onMaleClicked", "onFemaleClicked", "onCommitClicked", "onRandomClicked", "onNextStepClicked"});
QX_SMOKE_WINDOW(QX_RoleLayerSelectPartner, "a partner chosen", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("config/firstcard.xml");
    QX_ResWindow* base = QX_ResWindow::create();
    c.scene()->addChild(base);
    QX_RoleLayerSelectPartner* layer = QX_RoleLayerSelectPartner::create();
    if (layer == nullptr) return nullptr;
    base->pushWindow(layer, false);
    endOpening(layer);
    layer->selectPartner1();
    return layer;
});
QX_SMOKE_WINDOW(QX_RoleLayerSelectPartner, "under its opening animation", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("config/firstcard.xml");
    QX_ResWindow* base = QX_ResWindow::create();
    c.scene()->addChild(base);
    QX_RoleLayerSelectPartner* layer = QX_RoleLayerSelectPartner::create();
    if (layer != nullptr) base->pushWindow(layer, false);
    return layer;
}).hidden({"onCloseClick", "onLeftClicked", "onRightClicked", "onEnterClicked"});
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
