/*
 * Asks the server for a demo fight and turns the reply into the next root scene. scene() creates
 * the layer, which registers for the reply, and then start() sends the request, so the handler is
 * in place before an answer can come. A reply with a nonzero flag and a readable fight record
 * leads to the battle; a cut reply, a zero flag or a failed battle scene leads to role creation.
 */
#include "QX_SceneRoleDemoFight.h"

#include "FunctionRequest.h"
#include "QX_ClientSocket.h"
#include "QX_GameLogin.h"
#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "QX_NetStructFight.h"
#include "QX_SceneGame.h"
#include "QX_SceneRoleCreate.h"
#include "SocketHandler.h"
#include "SocketResponse.h"
#include "kite/scene/CrossFadeTransition.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

QX_SceneRoleDemoFight* QX_SceneRoleDemoFight::create() {
    QX_SceneRoleDemoFight* layer = new QX_SceneRoleDemoFight();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    QX_ClientSocket::getInstance()->registerResponseObject(kReplyId, QX_SOCKET_HANDLER(QX_SceneRoleDemoFight::onMsgRecv),
                                                           layer);
    // Set only after registration, so a layer whose init failed is destroyed without unregistering
    // anything.
    layer->registered_ = true;
    return layer;
}

QX_SceneRoleDemoFight::~QX_SceneRoleDemoFight() {
    // The client is checked first because the layer may outlive it at shutdown.
    if (registered_ && QX_ClientSocket::isAlive()) QX_ClientSocket::getInstance()->unregisterResponseObject(kReplyId, this);
}

kite::Scene* QX_SceneRoleDemoFight::scene() {
    kite::Scene* s = kite::Scene::create();
    if (s == nullptr) return nullptr;
    if (QX_SceneRoleDemoFight* layer = create()) {
        s->addChild(layer);
        layer->start();
    }
    return s;
}

void QX_SceneRoleDemoFight::start() {
    NSGameFunction::sendRequest(kRequestId, kReplyId, [](QX_MsgBuffer& b) { b.writeU8(1); });
}

void QX_SceneRoleDemoFight::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    // Replacing the root scene can drop the last other reference to this layer while its handler
    // is still running.
    kite::RefPtr<QX_SceneRoleDemoFight> hold(this);
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    if (!b->readReplyId(id)) {
        QX_LOG("QX_SceneRoleDemoFight::onMsgRecv: a reply without a message id");
        return;
    }
    if (id == kReplyId) recv_role_demo_fight(b);
}

void QX_SceneRoleDemoFight::recv_role_demo_fight(QX_MsgBuffer* b) {
    unsigned char leading = 0;
    unsigned short flag = 0;
    // The first byte is read only to reach the 16-bit flag behind it.
    if (!b->readU8(&leading) || !b->readU16(&flag)) {
        QX_LOG("recv_role_demo_fight: the reply is cut before its flag; role creation opens");
        flag = 0;
    }
    if (flag != 0) {
        QX_NetStructFight reader;
        if (recvfight* record = reader.recvfight_request(b)) {
            // The type has to be on the record before the battle scene is built from it.
            record->setFightType(recvfight::kDemoFightType);
            if (kite::Scene* battle = QX_SceneGame::scene(record)) {
                QX_GameLogin::replaceRootWith(kite::CrossFadeTransition::create(kFadeSeconds, battle));
                return;
            }
        }
        QX_LOG("recv_role_demo_fight: no battle scene; role creation opens");
    }
    // Reached by each path that did not return with a battle, so the player is not left on this
    // layer.
    QX_GameLogin::replaceRootWith(QX_SceneRoleCreate::scene());
}
