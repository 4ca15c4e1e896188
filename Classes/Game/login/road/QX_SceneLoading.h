// The loading layer: after the account login it destroys every subsystem's
// data singleton, sends the first request of each subsystem in a fixed order,
// counts the replies, and once more than 12 counted replies have arrived opens
// the home scene (the check runs every 1.5 s). After a lost link it runs in
// the reconnect scene and first repeats the version check and the account
// login on the new connection.
//
// Registrations: 10002 and 12302 at construction; 17 ids at the start of the
// data load and 11002 after its twelfth request; each group is a registration
// member, ended with the layer. The owning managers register the same ids for
// themselves and read the replies; this layer only counts.
#pragma once

#include <string>
#include <vector>

#include "QX_GameLogin.h"
#include "QX_ReplyRegistration.h"
#include "kite/scene/Layer.h"

namespace kite {
class Scene;
}
class QX_MsgBuffer;
class SocketResponse;

class QX_SceneLoading : public kite::Layer {
public:
    KITE_CREATE(QX_SceneLoading)
    bool init() override;
    // A scene holding a new loading layer.
    static kite::Scene* scene();

    // Destroys the data singletons before every load, in their fixed order.
    static void clearData();
    // The names clearData ends, in its order (for checks).
    static const std::vector<std::string>& clearOrder();

    void initData();
    void initConnect();
    void sendversion();
    void sendaccount_login();
    void onMsgRecv(kite::Object* client, SocketResponse* response);
    void tick(float dt);
    void goUpdate(kite::Object* sender);

    // The registrations of construction (10002, 12302), of the load's start
    // (17 ids) and of the daily list (11002).
    void registerLoginReplies();
    void registerLoadReplies();
    void registerDailyListReply();

    int getReplyCount() const { return replyCount_; }
    bool getForcedUpdate() const { return forcedUpdate_; }
    bool isLoading() const { return loading_; }

    static constexpr float kCheckSeconds = 1.5f;
    static constexpr int kEnoughReplies = 12;  // more than this opens the home scene
    static constexpr float kLoadWaitSeconds = 600.0f;
    static constexpr int kLoginNoticeZ = 4;

private:
    void recvVersion(QX_MsgBuffer* b);
    void recvAccountLogin(QX_MsgBuffer* b);

    int replyCount_ = 0;
    bool forcedUpdate_ = false;
    bool loading_ = false;
    // The login verdict and the version verdict (the reconnect repeats the login).
    QX_ReplyRegistration loginReplies_{this, &QX_SceneLoading::onMsgRecv,
                                       {QX_GameLogin::kLoginReplyId, QX_GameLogin::kVersionReplyId}};
    // The first reply of each subsystem's load, in the order they are asked for.
    QX_ReplyRegistration loadReplies_{this, &QX_SceneLoading::onMsgRecv,
                                      {10102, 10402, 10602, 10605, 10412, 10202, 10513, 10711, 10702, 10802, 10902,
                                       10154, 12008, 10519, 10638, 10303, 10140}};
    // The daily list, registered after the twelfth request of the load.
    QX_ReplyRegistration dailyListReply_{this, &QX_SceneLoading::onMsgRecv, {11002}};
};
