// Reply owners and their lifetimes: the registry holds each owner weakly and
// retains it for the length of its handler; a registration member names its
// ids once and starts and stops them together; requests are framed in one place.
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "QX_ReplyRegistration.h"
#include "QX_Request.h"
#include "SocketTestFixture.h"
#include "kite/scene/Layer.h"

namespace {

const unsigned short kReply = 10002;
const unsigned short kOther = 10004;

// A window-like owner: a node whose handler may remove and free itself.
struct OwnerLayer : kite::Layer {
    KITE_CREATE(OwnerLayer)
    std::function<void(OwnerLayer*)> onReply;
    std::string afterward;  // written after onReply ran: on a freed owner ASan stops here
    int calls = 0;
    QX_ReplyRegistration replies{this, &OwnerLayer::onMsgRecv, {kReply, kOther}};

    void onMsgRecv(kite::Object*, SocketResponse*) {
        ++calls;
        if (onReply) onReply(this);
        afterward = "handler ran to its end";
    }
};

}  // namespace

TEST_F(SocketTest, AReplyWhoseOwnerWasReleasedWhileRegisteredIsDroppedWithOneLogLine) {
    kite::LogCapture log;
    // Registered by hand and never unregistered: the owner dies with its registration.
    Recorder* owner = new Recorder();
    socket->registerResponseObject(kReply, QX_SOCKET_HANDLER(Recorder::onMsg), owner);
    server.on(10001, Script().send(LoopbackGameServer::frame(kReply, {7})));
    pointAtServer();
    ASSERT_TRUE(send(10001));
    ASSERT_TRUE(waitFor([&] { return socket->queuedResponseCount() == 1; }));
    owner->release();
    ASSERT_TRUE(runFramesUntil([&] { return socket->queuedResponseCount() == 0; }));
    runFrames(2);
    size_t dropped = 0;
    for (const std::string& t : log.texts())
        if (t == "reply 10002 dropped: its owner is gone") ++dropped;
    EXPECT_EQ(dropped, 1u);
    // A new owner can register the same id again (possibly at the dead one's address).
    Recorder next;
    socket->registerResponseObject(kReply, QX_SOCKET_HANDLER(Recorder::onMsg), &next);
    EXPECT_FALSE(log.has("already registed proto:10002"));
    socket->unregisterResponseObject(kReply, &next);
}

TEST_F(SocketTest, AHandlerThatRemovesAndFreesItsOwnWindowRunsToItsEndOnALiveObject) {
    kite::RefPtr<kite::Layer> parent(kite::Layer::create());
    OwnerLayer* window = OwnerLayer::create();
    parent->addChild(window);
    window->replies.start();
    kite::AutoreleasePool::drain();  // only the parent holds the window now
    window->onReply = [](OwnerLayer* self) { self->removeFromParent(true); };
    kite::WeakRef<OwnerLayer> watch(window);
    server.on(10001, Script().send(LoopbackGameServer::frame(kReply, {1})));
    pointAtServer();
    ASSERT_TRUE(send(10001));
    ASSERT_TRUE(runFramesUntil([&] { return !watch.alive(); }));
    EXPECT_EQ(socket->registeredCount(), 0u) << "the member unregistered as the window died";
}

TEST_F(SocketTest, AMemberStartedAndStoppedAroundARequestGetsNoReplyAfterItStopped) {
    kite::RefPtr<OwnerLayer> owner(OwnerLayer::create());
    owner->replies.start();
    owner->replies.start();  // a second start registers nothing twice
    EXPECT_EQ(socket->registeredCount(), 2u);
    EXPECT_TRUE(owner->replies.isStarted());
    server.on(10001, Script().sendTogether({LoopbackGameServer::frame(kReply, {1}), LoopbackGameServer::frame(kReply, {2})}));
    pointAtServer();
    ASSERT_TRUE(send(10001));
    ASSERT_TRUE(waitFor([&] { return socket->queuedResponseCount() == 2; }));
    owner->onReply = [](OwnerLayer* self) { self->replies.stop(); };
    ASSERT_TRUE(runFramesUntil([&] { return owner->calls == 1; }));
    runFrames(4);
    EXPECT_EQ(owner->calls, 1) << "the second reply was queued, then dropped by stop()";
    EXPECT_EQ(socket->queuedResponseCount(), 0u);
    EXPECT_EQ(socket->registeredCount(), 0u);
    EXPECT_FALSE(owner->replies.isStarted());
    // Cleared by the heart-beat's reconnect: the member counts as stopped and registers again.
    owner->replies.start();
    socket->clearResponseObjects();
    EXPECT_FALSE(owner->replies.isStarted());
    owner->replies.start();
    EXPECT_EQ(socket->registeredCount(), 2u);
}

TEST_F(SocketTest, TwoOwnersOfOneIdGetItInRegistrationOrderAndTheMemberKeepsItsIdsOrder) {
    kite::RefPtr<OwnerLayer> first(OwnerLayer::create());
    kite::RefPtr<OwnerLayer> second(OwnerLayer::create());
    std::vector<OwnerLayer*> order;
    first->onReply = [&](OwnerLayer* o) { order.push_back(o); };
    second->onReply = [&](OwnerLayer* o) { order.push_back(o); };
    second->replies.start();
    first->replies.start();
    EXPECT_EQ(first->replies.ids(), (std::vector<unsigned short>{kReply, kOther}));
    server.on(10001, Script().send(LoopbackGameServer::frame(kOther)));
    pointAtServer();
    ASSERT_TRUE(send(10001));
    ASSERT_TRUE(runFramesUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order[0], second.get());
    EXPECT_EQ(order[1], first.get());
}

TEST_F(SocketTest, AMemberOfAClientThatWasDestroyedNeitherUnregistersFromNorCountsWithTheNextOne) {
    kite::RefPtr<OwnerLayer> owner(OwnerLayer::create());
    owner->replies.start();
    QX_ClientSocket::destroyInstance();
    socket = QX_ClientSocket::getInstance();
    EXPECT_FALSE(owner->replies.isStarted());
    owner->replies.stop();
    EXPECT_EQ(socket->registeredCount(), 0u);
    owner->replies.start();
    EXPECT_EQ(socket->registeredCount(), 2u);
}

TEST_F(SocketTest, TheSenderFramesTheIdAndItsFieldsAndRefusesWhatDoesNotFitAFrame) {
    pointAtServer();
    const QX_RequestIds plain{10013, 10014};
    const QX_RequestIds withFields{10105, 10106};
    ASSERT_TRUE(QX_Request::send(plain));
    ASSERT_TRUE(QX_Request::send(withFields, [](QX_MsgBuffer& b) {
        b.writeU8(3);
        b.writeU32(0x01020304);
        b.writeU32(0x05060708);
    }));
    kite::LogCapture log;
    EXPECT_FALSE(QX_Request::send(withFields, [](QX_MsgBuffer& b) {
        std::string big(70000, 'x');
        b.Write(big.data(), static_cast<unsigned int>(big.size()));
    }));
    EXPECT_TRUE(log.has("request 10105 does not fit a frame: not sent"));
    ASSERT_TRUE(server.waitForFrames(2));
    std::vector<LoopbackGameServer::Frame> f = server.frames();
    EXPECT_EQ(f[0].bytes, (Bytes{0x00, 0x05, 0x00, 0x27, 0x1D}));
    EXPECT_EQ(f[1].bytes, (Bytes{0x00, 0x0E, 0x00, 0x27, 0x79, 3, 1, 2, 3, 4, 5, 6, 7, 8}));
    kite::AutoreleasePool::drain();
    runFrames(2);
    EXPECT_EQ(server.frames().size(), 2u);
}
