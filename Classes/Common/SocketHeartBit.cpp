/*
 * Runs the link's timing from Tick(), which advances the clock, may send a heart-beat and then may
 * raise the disconnect box. sendaccount_heart() registers the reply handlers before it queues the
 * request, and onMsgRecv() routes each reply by its id. A 10014 reply zeroes the unanswered count,
 * sets the clock and, if a reconnect is pending, also replaces the scene. After detach() client_
 * is null, so nothing more is sent.
 */
#include "SocketHeartBit.h"

#include <cmath>
#include <string>

#include "HeartBitReconnectLink.h"
#include "QX_AppHooks.h"
#include "QX_Audio.h"
#include "QX_ClientSocket.h"
#include "QX_GameInfo.h"
#include "QX_Log.h"
#include "QX_Request.h"
#include "SocketResponse.h"
#include "kite/base/Singletons.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/scene/Scheduler.h"
#include "kite/services/SettingsStore.h"

namespace {

SocketHeartBit::SceneFactory& reconnectFactory() {
    static SocketHeartBit::SceneFactory factory;
    return factory;
}

const char* forcedLogoutText(unsigned char reason) {
    switch (reason) {
        case 1: return "帐号异地登录强制下线";
        case 2: return "帐号被封禁强制下线";
        default: return "帐号强制下线，未知原因";
    }
}

// Back to the root scene, which the new scene replaces.
void replaceRootWith(kite::Scene* scene) {
    kite::Director* director = kite::Director::getInstance();
    director->popToRootScene();
    director->replaceScene(scene);
}

}  // namespace

void SocketHeartBit::setReconnectSceneFactory(SceneFactory factory) {
    kite::Singletons::registerReset("SocketHeartBit.reconnectScene", [] { reconnectFactory() = nullptr; });
    reconnectFactory() = std::move(factory);
}

kite::Scene* SocketHeartBit::makeReconnectScene() {
    // An unset factory and a factory that returns null both end in the plain scene.
    kite::Scene* scene = reconnectFactory() ? reconnectFactory()() : nullptr;
    return scene ? scene : kite::Scene::create();
}

SocketHeartBit::SocketHeartBit(QX_ClientSocket* client)
    : client_(client),
      serverTime_(0),
      timer_(kHeartBitSeconds),
      unanswered_(0),
      fraction_(0.0f),
      reconnecting_(std::make_shared<std::atomic<bool>>(false)),
      boxShown_(false),
      sendAutoconnect_(false),
      scheduled_(false) {}

SocketHeartBit::~SocketHeartBit() { detach(); }

void SocketHeartBit::start() {
    if (scheduled_) return;
    kite::Director::getInstance()->scheduler()->schedule(this, KITE_TICK(SocketHeartBit::Tick), 0.0f, false);
    scheduled_ = true;
}

void SocketHeartBit::detach() {
    // The destructor calls this again after an earlier detach(); the cleared flag makes the second
    // call skip the scheduler.
    if (scheduled_) {
        scheduled_ = false;
        if (kite::Director* d = kite::Director::existing()) d->scheduler()->unscheduleAll(this);
    }
    heartBitReplies_.stop();
    logoutReplies_.stop();
    client_ = nullptr;
}

void SocketHeartBit::Tick(float dt) {
    if (!(dt > 0.0f)) dt = 0.0f;  // also a NaN
    timer_ += dt;
    fraction_ += dt;
    if (fraction_ > 1.0f) {
        // With 2.5 s gathered, 2 is added to the clock and 0.5 stays for later frames, so uneven
        // frame times lose no part of a second. Exactly 1.0 waits for the next frame.
        float whole = std::floor(fraction_);
        serverTime_ += static_cast<int>(whole);
        fraction_ -= whole;
    }
    if (client_ == nullptr) return;
    // The link as this frame found it: a link given up by this frame's
    // heart-beat raises the box on the next frame.
    const bool linkUp = client_->isConnected();
    // The timer keeps growing while the link is down, so after an outage of more than 10 s a
    // heart-beat goes out on the first frame that finds the link up.
    if (timer_ > kHeartBitSeconds && linkUp) {
        timer_ = 0.0f;
        sendaccount_heart();
    }
    if (reconnecting_->load() || boxShown_) return;
    if (client_ == nullptr || client_->getCanAutoConnect() == 0 || linkUp) return;
    raiseDisconnectBox();
}

void SocketHeartBit::raiseDisconnectBox() {
    // Set before the link is made, so a failure there is logged once and not on every frame.
    boxShown_ = true;
    QX_AppHooks::removeAllMessages();
    QX_AppHooks::completeTutorialStep();
    HeartBitReconnectLink* link = HeartBitReconnectLink::create(this);
    if (link == nullptr) {
        QX_LOG("heart-beat: the disconnect box's link cannot be made");
        return;
    }
    kite::Node* box = QX_AppHooks::showConfirmBox("", "服务器断开, 请重新连接", "确定", link,
                                                  KITE_OBJECT_CALL(HeartBitReconnectLink::onClicked));
    if (box) box->addChild(link);
}

bool SocketHeartBit::sendaccount_heart() {
    if (client_ == nullptr) return true;
    // Starting from 0, thirty calls without a reply raise the count to 30; the 31st finds it
    // there, leaves it unchanged and gives up. At one heart-beat every 10 s that is about 300 s
    // after the first.
    const bool giveUp = unanswered_ >= kMaxUnanswered;
    if (!giveUp) ++unanswered_;
    heartBitReplies_.start(client_);
    logoutReplies_.start(client_);  // once a registry: again after clearResponseObjects
    // Queued before the link is given up, so it goes to the send thread of the
    // link being given up (which drops it as it ends): queued after, it could
    // find that thread already gone and open a connection of its own.
    QX_Request::send(kHeartBit, nullptr, client_);
    if (giveUp) {
        QX_LOG("heart-beat: %d heart-beats without a reply: the link is lost", unanswered_);
        client_->setLinkDown();
    }
    return true;
}

void SocketHeartBit::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* buffer = response->getMsgBuffer();
    unsigned short id = 0;
    // The id has to be read first, so that the reads in the two handlers start at the payload.
    if (!buffer->readReplyId(id)) {
        QX_LOG("heart-beat: a reply without a message id");
        return;
    }
    switch (id) {
        case kHeartBitReplyId: onHeartBitReply(response); break;
        case kForcedLogoutId: onForcedLogout(response); break;
        default: QX_LOG("unkown proto id: %d\n", static_cast<int>(id)); break;
    }
}

void SocketHeartBit::onHeartBitReply(SocketResponse* response) {
    heartBitReplies_.stop();
    unanswered_ = 0;
    unsigned int raw = 0;
    int time = 0;
    // A failed read leaves time at 0 and so takes the same path as a server time of 0: the clock
    // and its fraction keep their values.
    if (response->getMsgBuffer()->readU32(&raw)) time = static_cast<int>(raw);
    if (time != 0) {
        // The part of a second gathered before the reply belongs to the old clock; kept at 0.8, it
        // would push the new time forward after little more than 0.2 s.
        fraction_ = 0.0f;
        serverTime_ = time;
    } else {
        QX_LOG("server time < 0: %d\n", time);
    }
    // An ordinary heart-beat ends here; the scene changes below only for the reply that completes
    // a reconnect.
    if (!reconnecting_->load()) return;
    reconnecting_->store(false);
    // Level 2 leads to the reconnect scene; a lower level or a forgotten client leads to the login
    // background with its music.
    if (client_ == nullptr || client_->getCanAutoConnect() < 2) {
        replaceRootWith(QX_AppHooks::makeLoginScene());
        std::string music = QX_GameInfo::GetConfigValue("BGM.xml", kLoginMusicEntry, "filepath");
        QX_Audio::getInstance()->playBackGround(music.c_str(), true, 0.0f);
    } else {
        replaceRootWith(makeReconnectScene());
    }
}

void SocketHeartBit::onForcedLogout(SocketResponse* response) {
    // Stays 0 when the push carries no reason, which selects the unknown-reason text.
    unsigned char reason = 0;
    if (!response->getMsgBuffer()->readU8(&reason)) QX_LOG("heart-beat: forced logout without a reason");
    QX_AppHooks::showToast(forcedLogoutText(reason));
}

void SocketHeartBit::onReconnectClicked(kite::Object*) { returnToLogin(); }

// Uses no member, so it also works when no heart-beat exists any more.
void SocketHeartBit::returnToLogin() {
    kite::SettingsStore::getInstance()->setBoolForKey("isGameInitOver", false);
    replaceRootWith(QX_AppHooks::makeLoginScene());
}

void SocketHeartBit::sendautoconnect() {
    boxShown_ = false;
    // While this is set Tick() raises no new box, although boxShown_ was just cleared.
    reconnecting_->store(true);
    // The registrations of 10014 and 10007 go with the others; the heart-beat
    // below registers both again.
    if (client_) client_->clearResponseObjects();
    sendaccount_heart();
}
