// The heart-beat of the game-server link and the game's server clock.
//
// The socket client makes one with itself (QX_ClientSocket's constructor calls
// start(), which schedules Tick every frame) and ends it with itself (detach():
// unscheduled, 10014 and 10007 unregistered, the client forgotten), so every
// login starts with a fresh heart-beat. Everything here runs on the main
// thread, except that the client's send thread clears the reconnecting flag
// when it ends (the flag is shared with the client's channel and atomic).
//
// Every frame (Tick):
//  - the server clock (Unix seconds, 0 until the first reply 10014) moves on
//    in whole seconds: frame time gathers in a fraction whose whole part is
//    added once it exceeds 1 s;
//  - while the link is up, a heart-beat 10013 goes out once the time since the
//    last one exceeds 10 s (the timer starts at 10 s, so the first goes out on
//    the first frame with the link up). Each one counts as unanswered until a
//    reply 10014 comes; the heart-beat sent when 30 are already unanswered
//    declares the link lost (just after it is queued, so that it goes to the
//    ending send thread and never opens a connection of its own);
//  - when the link is down after the account login (reconnect level 1 or 2)
//    and the frame began with it down, the disconnect box is raised once per
//    heart-beat: every other box removed, the tutorial step completed, a
//    one-button box "服务器断开, 请重新连接" / "确定".
//
// The box's button reaches the heart-beat only through a weak link
// (HeartBitReconnectLink, a child of the box): when the heart-beat has died
// with its client meanwhile, the button still returns to the login background,
// and nothing touches the dead heart-beat.
//
// Push 10007 (forced logout) only shows a toast with its reason; the link loss
// that follows when the server closes takes its usual course.
//
// Scenes of the login subsystem are reached through factories: the login
// background through QX_AppHooks::makeLoginScene, the reconnect scene (with its
// loading layer) through setReconnectSceneFactory; the default makes a plain
// scene.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "QX_ReplyRegistration.h"
#include "QX_Request.h"
#include "kite/base/Object.h"

class QX_ClientSocket;
class SocketResponse;
namespace kite {
class Scene;
}

class SocketHeartBit : public kite::Object {
public:
    static constexpr int kHeartBitId = 10013;
    static constexpr int kHeartBitReplyId = 10014;
    static constexpr QX_RequestIds kHeartBit{kHeartBitId, kHeartBitReplyId};
    static constexpr int kForcedLogoutId = 10007;
    static constexpr float kHeartBitSeconds = 10.0f;
    static constexpr int kMaxUnanswered = 30;
    // The BGM.xml entry of the login music.
    static constexpr unsigned short kLoginMusicEntry = 7;

    typedef std::function<kite::Scene*()> SceneFactory;
    // The reconnect scene holding a new loading layer (autoreleased); null
    // puts the default back. Reset with the singletons.
    static void setReconnectSceneFactory(SceneFactory factory);
    static kite::Scene* makeReconnectScene();

    // The heart-beat of `client` (not retained; detach() forgets it).
    explicit SocketHeartBit(QX_ClientSocket* client);
    ~SocketHeartBit() override;

    // Heart-beats sent since the last reply 10014.
    virtual int getHeartBitCount() const { return unanswered_; }
    virtual void setHeartBitCount(int count) { unanswered_ = count; }

    // Called by the client: schedules Tick every frame / ends all of it.
    void start();
    void detach();

    void Tick(float dt);
    // Sends one heart-beat; true.
    bool sendaccount_heart();
    // The handler of 10014 and 10007.
    void onMsgRecv(kite::Object* node, SocketResponse* response);
    // The server's Unix time in whole seconds; 0 until the first reply.
    int getServerTime() const { return serverTime_; }
    // The disconnect box's button: "isGameInitOver" = false, back to the root
    // scene, replaced by the login background.
    void onReconnectClicked(kite::Object* sender);
    // Clears the box flag, sets reconnecting, drops every registration of the
    // client and sends a heart-beat at once. Nothing calls it in the game.
    void sendautoconnect();

    void SetSendAutoconnect(bool on) { sendAutoconnect_ = on; }
    bool IsSendAutoconnect() const { return sendAutoconnect_; }
    void RetSendAutoconnect() { sendAutoconnect_ = false; }

    // State, for the client and for tests.
    bool isReconnecting() const { return reconnecting_->load(); }
    bool isDisconnectBoxShown() const { return boxShown_; }
    float secondFraction() const { return fraction_; }
    float heartBitTimer() const { return timer_; }
    // The flag the client's send thread clears when it ends.
    std::shared_ptr<std::atomic<bool>> reconnectingFlag() const { return reconnecting_; }

    // What the box's button does: the setting, the root scene, the login background.
    static void returnToLogin();

private:
    void raiseDisconnectBox();
    void onHeartBitReply(SocketResponse* response);
    void onForcedLogout(SocketResponse* response);

    QX_ClientSocket* client_;
    int serverTime_;
    float timer_;
    int unanswered_;
    float fraction_;
    std::shared_ptr<std::atomic<bool>> reconnecting_;
    bool boxShown_;
    bool sendAutoconnect_;
    bool scheduled_;
    // 10014 from each heart-beat to its reply; 10007 from the first heart-beat on.
    QX_ReplyRegistration heartBitReplies_{this, &SocketHeartBit::onMsgRecv, {kHeartBitReplyId}};
    QX_ReplyRegistration logoutReplies_{this, &SocketHeartBit::onMsgRecv, {kForcedLogoutId}};
};
