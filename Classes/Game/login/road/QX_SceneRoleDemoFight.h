// The demo fight before role creation: asks the server for a scripted fight
// record (10184 {u8 1}) and hands it to the battle scene, which plays it as
// fight type 10 and then opens role creation. The reply 10185 is a leading
// byte (unused), a 16-bit flag (non-zero: a record follows) and the record; a
// flag of 0, or a reply cut before its flag, opens role creation at once.
#pragma once

#include "QX_ReplyRegistration.h"
#include "QX_Request.h"
#include "kite/scene/Layer.h"

namespace kite {
class Scene;
}
class QX_MsgBuffer;
class SocketResponse;

class QX_SceneRoleDemoFight : public kite::Layer {
public:
    KITE_CREATE(QX_SceneRoleDemoFight)
    // Registers for 10185.
    bool init() override;
    // A scene holding a new, started layer (nothing uses it).
    static kite::Scene* scene();

    // Sends 10184 with kind 1.
    void start();
    void recv_role_demo_fight(QX_MsgBuffer* buffer);
    void onMsgRecv(kite::Object* client, SocketResponse* response);

    static constexpr int kRequestId = 10184;
    static constexpr int kReplyId = 10185;
    static constexpr QX_RequestIds kDemoFight{kRequestId, kReplyId};
    static constexpr float kFadeSeconds = 0.3f;

private:
    QX_ReplyRegistration replies_{this, &QX_SceneRoleDemoFight::onMsgRecv, {kReplyId}};
};
