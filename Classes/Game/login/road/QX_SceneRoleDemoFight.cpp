/*
 * Asks for one demo fight record and replaces the root scene with either the battle or role
 * creation. init() registers for the reply, so the layer must be created before start() sends the
 * request. onMsgRecv() takes the message id off the buffer and passes the rest to
 * recv_role_demo_fight(), which makes the choice.
 */
#include "QX_SceneRoleDemoFight.h"

#include "NSDebugSpace.h"
#include "QX_GameLogin.h"
#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "QX_NetStructFight.h"
#include "QX_SceneGame.h"
#include "QX_SceneRoleCreate.h"
#include "SocketResponse.h"
#include "kite/scene/CrossFadeTransition.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

bool QX_SceneRoleDemoFight::init() {
    if (!kite::Layer::init()) return false;
    replies_.start();
    return true;
}

kite::Scene* QX_SceneRoleDemoFight::scene() {
    kite::Scene* s = kite::Scene::create();
    if (s == nullptr) return nullptr;
    // When create() fails, the scene is returned without a layer and no request goes out.
    if (QX_SceneRoleDemoFight* layer = create()) {
        s->addChild(layer);
        layer->start();
    }
    setTestScene(s, "QX_SceneRoleDemoFight");
    return s;
}

void QX_SceneRoleDemoFight::start() {
    QX_Request::send(kDemoFight, [](QX_MsgBuffer& b) { b.writeU8(1); });
}

void QX_SceneRoleDemoFight::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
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
    // A one-byte reply fails at readU16, so flag is set to 0 and the battle branch is skipped.
    if (!b->readU8(&leading) || !b->readU16(&flag)) {
        QX_LOG("recv_role_demo_fight: the reply is cut before its flag; role creation opens");
        flag = 0;
    }
    if (flag != 0) {
        QX_NetStructFight reader;
        if (recvfight* record = reader.recvfight_request(b)) {
            // The type is set before the battle scene is built from the record.
            record->setFightType(recvfight::kDemoFightType);
            if (kite::Scene* battle = QX_SceneGame::scene(record)) {
                QX_GameLogin::replaceRootWith(kite::CrossFadeTransition::create(kFadeSeconds, battle));
                return;
            }
        }
        QX_LOG("recv_role_demo_fight: no battle scene; role creation opens");
    }
    // Also reached when the flag is set but the record or the battle scene comes back null, so a
    // failed demo still leads on to role creation.
    QX_GameLogin::replaceRootWith(QX_SceneRoleCreate::scene());
}
