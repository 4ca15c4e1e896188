#include "QX_ClientSocket.h"

#include "JavaCppHelper.h"
#include "QX_Log.h"
#include "SocketChannel.h"
#include "SocketHeartBit.h"
#include "SocketRequest.h"
#include "SocketResponse.h"
#include "kite/base/Singletons.h"
#include "kite/scene/Director.h"
#include "kite/scene/ResumeMark.h"
#include "kite/scene/Scheduler.h"

namespace {
QX_ClientSocket* g_instance = nullptr;
unsigned long g_generations = 0;
}

QX_ClientSocket* QX_ClientSocket::getInstance() {
    if (g_instance == nullptr) {
        g_instance = new QX_ClientSocket();
        kite::Singletons::registerReset("QX_ClientSocket", [] { QX_ClientSocket::destroyInstance(); });
    }
    return g_instance;
}

void QX_ClientSocket::destroyInstance() {
    QX_ClientSocket* client = g_instance;
    if (client == nullptr) return;
    g_instance = nullptr;
    client->teardown();
    client->release();
}

bool QX_ClientSocket::isAlive() { return g_instance != nullptr; }

QX_ClientSocket::QX_ClientSocket()
    : channel_(std::make_shared<SocketChannel>()),
      port_(0),
      reconnectLevel_(0),
      scheduled_(false),
      generation_(++g_generations) {
    scheduleDispatcher();
    heartBit_ = kite::RefPtr<SocketHeartBit>::adopt(new SocketHeartBit(this));
    channel_->setReconnectFlag(heartBit_->reconnectingFlag());
    heartBit_->start();
}

QX_ClientSocket::~QX_ClientSocket() {
    teardown();
    mark_.reset();
}

void QX_ClientSocket::teardown() {
    unscheduleDispatcher();
    if (kite::RefPtr<SocketHeartBit> heartBit = std::move(heartBit_)) heartBit->detach();
    // Threads still running end at their next look at the stop flag; the
    // channel stays alive for them until the last one lets go.
    if (!channel_->stopped()) channel_->shutdown();
}

void QX_ClientSocket::setServerIP(const char* host) {
    host_ = host ? host : "";
    channel_->setServer(host_, port_);
}

void QX_ClientSocket::setServerPort(int port) {
    port_ = port;
    channel_->setServer(host_, port_);
}

bool QX_ClientSocket::lazyInitThreadSemphore() { return channel_->startSendThread(); }

// Weak: a watch linked beside the game takes its place.
__attribute__((weak)) void QX_ClientSocket::watchTraffic(bool, unsigned short, kite::Object*) {}

namespace {
// The message id of a framed buffer (after its length and flag); 0 when too short.
unsigned short frameId(const QX_MsgBuffer* b) {
    const std::vector<unsigned char>& c = b->content();
    return c.size() >= 5 ? static_cast<unsigned short>((c[3] << 8) | c[4]) : 0;
}
}  // namespace

bool QX_ClientSocket::Send(SocketRequest* request) {
    if (request == nullptr) return true;
    // A message missing a field, or whose length field does not describe it,
    // would put the stream out of step for every later request: refuse it here.
    const QX_MsgBuffer* buffer = request->getMsgBuffer();
    if (buffer->isRefused() || !buffer->hasMatchingLength()) {
        QX_LOG("socket request of %zu bytes not sent: %s", buffer->size(),
               buffer->isRefused() ? "a field or its end was refused" : "its length field does not match its size");
        return false;
    }
    watchTraffic(true, frameId(request->getMsgBuffer()), nullptr);
    return channel_->queueRequest(request);
}

void QX_ClientSocket::registerResponseObject(int id, SocketResponseHandler handler, kite::Object* owner) {
    channel_->registerCallback(static_cast<unsigned short>(id), handler, owner);
}

void QX_ClientSocket::unregisterResponseObject(int id, kite::Object* owner) {
    channel_->unregisterCallback(static_cast<unsigned short>(id), owner);
}

void QX_ClientSocket::clearResponseObjects() {
    channel_->clearCallbacks();
    generation_ = ++g_generations;
}

unsigned int QX_ClientSocket::getServerTime() const {
    return heartBit_ ? static_cast<unsigned int>(heartBit_->getServerTime()) : 0u;
}

std::string QX_ClientSocket::getMacAddress() const { return JavaCppHelper::getInstance()->getMacAddress(); }

bool QX_ClientSocket::isConnected() const { return channel_->linkUp(); }

void QX_ClientSocket::setLinkDown() { channel_->dropLink(); }

size_t QX_ClientSocket::registeredCount() const { return channel_->callbackCount(); }

size_t QX_ClientSocket::queuedResponseCount() const { return channel_->queuedReplies(); }

int QX_ClientSocket::ioThreadCount() { return SocketChannel::ioThreadCount(); }

void QX_ClientSocket::dispatchResponseCallbacks(float) {
    bool empty = true;
    SocketResponse* response = channel_->takeReply(&empty);
    // Paused before the handler runs: a handler may destroy this client.
    if (empty) pauseDispatcher();
    if (response == nullptr) return;
    kite::RefPtr<SocketResponse> reply = kite::RefPtr<SocketResponse>::adopt(response);
    SocketRequest* request = response->getRequest();
    if (request == nullptr || request->getFunc() == nullptr) return;
    // The owner is retained for the length of its handler, so a handler that
    // closes and frees its own window still runs to its end on a live object.
    kite::RefPtr<kite::Object> owner(request->getOwner());
    if (!owner) {
        QX_LOG("reply %u dropped: its owner is gone", static_cast<unsigned>(frameId(response->getMsgBuffer())));
        return;
    }
    SocketResponseHandler func = request->getFunc();
    watchTraffic(false, frameId(response->getMsgBuffer()), owner.get());
    (owner.get()->*func)(this, response);
}

void QX_ClientSocket::scheduleDispatcher() {
    // The dispatcher starts paused; the receive side's mark resumes it.
    mark_.reset(new kite::ResumeMark(this));
    channel_->setResumeMark(mark_.get());
    kite::Director::getInstance()->scheduler()->schedule(
        this, KITE_TICK(QX_ClientSocket::dispatchResponseCallbacks), 0.0f, true);
    scheduled_ = true;
}

void QX_ClientSocket::unscheduleDispatcher() {
    // From here on no thread of this client touches the mark.
    channel_->setResumeMark(nullptr);
    if (!scheduled_) return;
    scheduled_ = false;
    if (kite::Director* d = kite::Director::existing()) d->scheduler()->unscheduleAll(this);
}

void QX_ClientSocket::pauseDispatcher() {
    if (!scheduled_) return;
    if (kite::Director* d = kite::Director::existing()) d->scheduler()->pauseTarget(this);
}

bool QX_ClientSocket::isDispatcherPaused() const {
    kite::Director* d = kite::Director::existing();
    return !scheduled_ || d == nullptr || d->scheduler()->isTargetPaused(const_cast<QX_ClientSocket*>(this));
}
