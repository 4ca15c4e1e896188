// The loading layer: after the account login it destroys every subsystem's
// data singleton, sends the first request of each subsystem in a fixed order,
// counts the replies, and once more than 12 counted replies have arrived opens
// the home scene (the check runs every 1.5 s). After a lost link it runs in
// the reconnect scene and first repeats the version check and the account
// login on the new connection.
//
// Registrations: 10002 and 12302 at construction; 17 ids at the start of the
// data load and 11002 after its twelfth request; destruction unregisters every
// one of them (while the socket client exists). The owning managers register
// the same ids for themselves and read the replies; this layer only counts.
#pragma once

#include <string>
#include <vector>

#include "kite/scene/Layer.h"

namespace kite {
class Scene;
}
class QX_MsgBuffer;
class SocketResponse;

class QX_SceneLoading : public kite::Layer {
public:
    KITE_CREATE(QX_SceneLoading)
    ~QX_SceneLoading() override;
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
    void registerId(int id);

    int replyCount_ = 0;
    bool forcedUpdate_ = false;
    bool loading_ = false;
    std::vector<int> registered_;
};
