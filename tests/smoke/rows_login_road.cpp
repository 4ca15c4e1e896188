// Smoke rows of the login road's scenes and layers that show no layout of
// their own: the login background's scene maker, a zone's server buttons, the
// demo fight, the loading and reconnect layers and the battle layer.
#include <json/json.h>

#include "LoopbackGameServer.h"
#include "QX_LayerServerContainer.h"
#include "QX_LoginBackground.h"
#include "QX_NetStructFight.h"
#include "QX_SceneGame.h"
#include "QX_SceneLoading.h"
#include "QX_SceneReconnect.h"
#include "QX_SceneRoleDemoFight.h"
#include "QX_ServerList.h"
#include "SmokeTable.h"

namespace {

// Three servers, all at the loopback server's address (selecting one keeps the link where it is).
void threeServers(smoke::Context& c) {
    const std::string at = std::string(c.server().host()) + "," + std::to_string(c.server().port());
    Json::Value reply;
    reply["result"] = 0;
    reply["server_list"] = "2,一服,1," + at + "\n1,二服,2," + at + "\n3,三服,3," + at;
    QX_ServerList::getInstance()->initList(reply);
}

}  // namespace

// The scene maker is a window of its own; the background it makes has its own row.
QX_SMOKE_WINDOW(QX_SceneLoginBackground, "", [](smoke::Context&) -> kite::Node* {
    return kite::createAutoreleased<QX_SceneLoginBackground>();
});

QX_SMOKE_WINDOW(QX_LayerServerContainer, "three servers", [](smoke::Context& c) -> kite::Node* {
    threeServers(c);
    return QX_LayerServerContainer::create(1, 3);
});

QX_SMOKE_WINDOW(QX_SceneRoleDemoFight, "no record", [](smoke::Context&) -> kite::Node* {
    QX_SceneRoleDemoFight* fight = QX_SceneRoleDemoFight::create();
    if (fight != nullptr) fight->start();
    return fight;
}).serverAnswers([](LoopbackGameServer& s) {
    // No record: role creation opens at once (the row's scene comes back after).
    s.on(10184, LoopbackGameServer::Script().send(LoopbackGameServer::frame(10185, {1, 0, 0})));
}).expectsReplies({QX_SceneRoleDemoFight::kReplyId});

QX_SMOKE_WINDOW(QX_SceneLoading, "", [](smoke::Context&) -> kite::Node* { return QX_SceneLoading::create(); });

QX_SMOKE_WINDOW(QX_SceneReconnect, "", [](smoke::Context&) -> kite::Node* { return QX_SceneReconnect::create(); });

QX_SMOKE_WINDOW(QX_SceneGame, "a fight that is not the demo", [](smoke::Context&) -> kite::Node* {
    recvfight* record = recvfight::create();
    record->setFightType(1);
    return QX_SceneGame::create(record);
});
