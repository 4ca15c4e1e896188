// The socket client against a real game server on loopback.
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "ClientSocketProbe.h"
#include "SocketTestFixture.h"

namespace {

// 10002 is 0x2712, so it shows up as the bytes 0x27, 0x12 in the expected frames below. Tests that
// need a second reply id use kReply + 2, which is 10004.
const unsigned short kReply = 10002;

}  // namespace

TEST_F(SocketTest, RequestsReachTheServerInOrderAndByteForByte) {
    pointAtServer();
    ASSERT_TRUE(send(10013));
    ASSERT_TRUE(send(10001, [](QX_MsgBuffer& b) { b.writeU32(1); }));
    ASSERT_TRUE(send(12301, [](QX_MsgBuffer& b) { b.Write("1.0.3", 5); }));
    ASSERT_TRUE(server.waitForFrames(3));
    std::vector<LoopbackGameServer::Frame> f = server.frames();
    // A request's length counts the whole frame, its own two bytes included: length 00 05, a zero
    // byte, then the id 10013 as 27 1D, high byte first, makes five bytes. The four-byte field of
    // the next request raises the length to 9.
    EXPECT_EQ(f[0].bytes, (Bytes{0x00, 0x05, 0x00, 0x27, 0x1D}));
    EXPECT_EQ(f[1].bytes, (Bytes{0x00, 0x09, 0x00, 0x27, 0x11, 0, 0, 0, 1}));
    EXPECT_EQ(f[2].id, 12301);
    // Write() puts a two-byte length before the bytes it is given, so five characters take seven
    // bytes of payload.
    EXPECT_EQ(f[2].payload(), (Bytes{0, 5, '1', '.', '0', '.', '3'}));
    EXPECT_TRUE(socket->isConnected());
    EXPECT_EQ(server.connectionCount(), 1);
}

// The traffic watch of the host's road driver: each request queued and each
// reply as it is handed to its owner, by id, with the owner.
TEST_F(SocketTest, TheTrafficWatchSeesEachRequestAndEachReplyWithItsOwner) {
    struct Seen {
        bool sent;
        unsigned short id;
        kite::Object* owner;
    };
    std::vector<Seen> seen;
    // Declared after `seen`, so it is destroyed first: the trace, which holds a reference to that
    // vector, is cleared before the vector goes. Being a destructor, it also runs when an ASSERT
    // leaves the test early.
    struct EndWatch {
        ~EndWatch() { qxtest::ClientSocketProbe::setTrace(nullptr); }
    } endWatch;
    qxtest::ClientSocketProbe::setTrace(
        [&seen](bool sent, unsigned short id, kite::Object* owner) { seen.push_back(Seen{sent, id, owner}); });
    Recorder owner;
    socket->registerResponseObject(kReply, QX_SOCKET_HANDLER(Recorder::onMsg), &owner);
    server.on(10001, Script().send(LoopbackGameServer::frame(kReply, {0, 0, 0, 42})));
    pointAtServer();
    ASSERT_TRUE(send(10001));
    ASSERT_TRUE(runFramesUntil([&] { return !owner.got.empty(); }));
    // One request and one reply with a single owner make two entries. The request comes first and
    // carries a null owner, since an owner belongs only to a delivered reply.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].sent);
    EXPECT_EQ(seen[0].id, 10001);
    EXPECT_EQ(seen[0].owner, nullptr);
    EXPECT_FALSE(seen[1].sent);
    EXPECT_EQ(seen[1].id, kReply);
    EXPECT_EQ(seen[1].owner, &owner);
}

TEST_F(SocketTest, OneFrameReachesEveryOwnerOfItsIdOnSuccessiveFramesFirstRegisteredFirst) {
    Recorder first, second, other;
    socket->registerResponseObject(kReply, QX_SOCKET_HANDLER(Recorder::onMsg), &first);
    socket->registerResponseObject(kReply, QX_SOCKET_HANDLER(Recorder::onMsg), &second);
    socket->registerResponseObject(kReply + 2, QX_SOCKET_HANDLER(Recorder::onMsg), &other);
    server.on(10001, Script().send(LoopbackGameServer::frame(kReply, {0, 0, 0, 42})));
    pointAtServer();
    ASSERT_TRUE(send(10001));
    // One frame is queued once for each owner of its id, so two responses wait here. `other`
    // listens for 10004 and adds none. This wait runs no frames, which is why both are still
    // queued when the dispatcher is checked next.
    ASSERT_TRUE(waitFor([&] { return socket->queuedResponseCount() == 2; }));

    EXPECT_TRUE(socket->isDispatcherPaused());  // idle until the receive side marks it
    SocketFrameDriver::step();                  // the mark turns into a resume
    runFramesUntil([&] { return !first.got.empty(); });
    EXPECT_EQ(first.got.size(), 1u);
    EXPECT_TRUE(second.got.empty()) << "one response per frame";
    SocketFrameDriver::step();
    ASSERT_EQ(second.got.size(), 1u);
    EXPECT_TRUE(other.got.empty());
    // The same frame, each in its own buffer with its own cursor; the client is passed.
    Bytes expected = {0x00, 0x07, 0x00, 0x27, 0x12, 0, 0, 0, 42};
    // In the delivered buffer the length counts only what follows the length field: 7 for a buffer
    // of nine bytes. Requests on the wire count those two bytes as well.
    EXPECT_EQ(first.got[0].content, expected);
    EXPECT_EQ(second.got[0].content, expected);
    // Separate buffers matter because reading moves a cursor: if both owners shared one, the
    // second would start where the first stopped instead of at 0.
    EXPECT_NE(first.got[0].buffer, second.got[0].buffer);
    EXPECT_EQ(second.got[0].cursorAtDelivery, 0u);
    EXPECT_EQ(first.got[0].client, socket);
    // An emptied queue pauses the dispatcher again.
    EXPECT_TRUE(socket->isDispatcherPaused());
}

TEST_F(SocketTest, UnregisteringInTheHandlerDropsTheRepliesAlreadyQueued) {
    Recorder once, stays;
    // Runs inside the handler, on the first reply, while later replies for the same owner are
    // still waiting in the queue.
    once.then = [](Recorder* self, SocketResponse*) {
        QX_ClientSocket::getInstance()->unregisterResponseObject(kReply, self);
    };
    socket->registerResponseObject(kReply, QX_SOCKET_HANDLER(Recorder::onMsg), &once);
    socket->registerResponseObject(kReply, QX_SOCKET_HANDLER(Recorder::onMsg), &stays);
    Bytes reply = LoopbackGameServer::frame(kReply, {7});
    server.on(10001, Script().sendTogether({reply, reply, reply}));
    pointAtServer();
    ASSERT_TRUE(send(10001));
    // Three frames for two owners make six queued responses. Waiting for all six before running a
    // frame ensures that the unregistering meets replies already queued, not ones still on their
    // way.
    ASSERT_TRUE(waitFor([&] { return socket->queuedResponseCount() == 6; }));
    runFramesUntil([&] { return stays.got.size() == 3; });
    // The wait above ends as soon as `stays` has its three. The extra frames give a reply wrongly
    // left for `once` the chance to show up. Of the six, four are delivered (one and three) and
    // two dropped.
    runFrames(5);
    EXPECT_EQ(once.got.size(), 1u);
    EXPECT_EQ(stays.got.size(), 3u);
    EXPECT_EQ(socket->queuedResponseCount(), 0u);
    EXPECT_EQ(socket->registeredCount(), 1u);
}

TEST_F(SocketTest, ClearingTheRegistryDropsTheRepliesAlreadyQueued) {
    // Once cleared, an owner that unregisters before it dies finds nothing to
    // remove: a reply left queued for it would reach a destroyed owner.
    std::unique_ptr<Recorder> owner(new Recorder());
    // The owner is on the heap so that the test can end its life at a chosen moment, between
    // clearing the registry and the next frames.
    socket->registerResponseObject(kReply, QX_SOCKET_HANDLER(Recorder::onMsg), owner.get());
    server.on(10001, Script().send(LoopbackGameServer::frame(kReply)));
    pointAtServer();
    ASSERT_TRUE(send(10001));
    ASSERT_TRUE(waitFor([&] { return socket->queuedResponseCount() == 1; }));
    socket->clearResponseObjects();
    socket->unregisterResponseObject(kReply, owner.get());
    owner.reset();
    EXPECT_EQ(socket->queuedResponseCount(), 0u);
    runFrames(3);  // under ASan a late delivery would touch the freed owner
}

TEST_F(SocketTest, FrameNobodyRegisteredIsDroppedAfterItsLogLine) {
    kite::LogCapture log;
    Recorder owner;
    socket->registerResponseObject(kReply, QX_SOCKET_HANDLER(Recorder::onMsg), &owner);
    // The unregistered id goes first on the same connection. Once the kReply frame behind it has
    // been delivered, the unknown one has already been read, so its log line can be checked
    // without another wait.
    server.on(10001, Script().sendTogether({LoopbackGameServer::frame(12345, {1, 2}),
                                            LoopbackGameServer::frame(kReply)}));
    pointAtServer();
    ASSERT_TRUE(send(10001));
    ASSERT_TRUE(runFramesUntil([&] { return owner.got.size() == 1; }));
    runFrames(3);
    EXPECT_TRUE(log.has("recv msg: 12345"));
    EXPECT_EQ(owner.got.size(), 1u);
    EXPECT_EQ(socket->queuedResponseCount(), 0u);
}

TEST_F(SocketTest, SendBeforeTheHostIsSetWaitsForItAndThenConnects) {
    kite::LogCapture log;
    // Send() accepts the request although there is no host yet. The same request is the one that
    // arrives after the host is set; it is not sent again.
    ASSERT_TRUE(send(10013));
    ASSERT_TRUE(waitFor([&] { return log.has("ip:"); }));
    EXPECT_EQ(server.connectionCount(), 0);
    pointAtServer();
    ASSERT_TRUE(server.waitForFrames(1));
    EXPECT_EQ(server.frames()[0].id, 10013);
    EXPECT_EQ(server.connectionCount(), 1);
    EXPECT_TRUE(log.has("getaddrinfo ok"));
    EXPECT_TRUE(log.hasFragment("连接成功 ip: 127.0.0.1:"));
}

TEST_F(SocketTest, ServerThatClosesAtOnceTakesTheLinkDownAndTheNextSendReconnects) {
    kite::LogCapture log;
    // The server's last words before closing still reach their owner, in order.
    Recorder offline;
    socket->registerResponseObject(10007, QX_SOCKET_HANDLER(Recorder::onMsg), &offline);
    server.onConnect(Script()
                         .sendTogether({LoopbackGameServer::frame(10007, {1}), LoopbackGameServer::frame(10007, {2})})
                         .close());
    pointAtServer();
    ASSERT_TRUE(send(10001));
    ASSERT_TRUE(waitFor([&] { return log.has("socket写入线程退出"); }));
    EXPECT_FALSE(socket->isConnected());
    EXPECT_TRUE(log.has("socket connected : 1"));
    EXPECT_TRUE(log.has("socket connected : 0"));
    // The link is already down and no frame has been run until now, so this shows that replies
    // received before the close stay queued and are delivered afterwards.
    ASSERT_TRUE(runFramesUntil([&] { return offline.got.size() == 2; }));
    EXPECT_EQ(offline.got[0].content.back(), 1);
    EXPECT_EQ(offline.got[1].content.back(), 2);

    // Replaces the closing script with an empty one. Otherwise the second connection would be
    // closed at once like the first.
    server.onConnect(Script());
    ASSERT_TRUE(send(10013));
    ASSERT_TRUE(server.waitForConnections(2));
    // Whether 10001 got through before the first connection closed is left open, so the test looks
    // at the last id received and not at a frame count.
    ASSERT_TRUE(waitFor([&] { return server.frameIds().size() >= 1 && server.frameIds().back() == 10013; }));
    // Connections are numbered from 0, so 1 is the second one.
    EXPECT_EQ(server.frames().back().connection, 1);
    EXPECT_TRUE(socket->isConnected());
}

TEST_F(SocketTest, FrameOf3000BytesInSmallPiecesArrivesWhole) {
    Recorder owner;
    socket->registerResponseObject(kReply, QX_SOCKET_HANDLER(Recorder::onMsg), &owner);
    // 2995 bytes of payload and the five-byte header make the 3000 bytes of the frame.
    Bytes payload(2995);
    // The values run from 0 to 250 and repeat after 251 bytes, which is not a multiple of the
    // seven-byte pieces, so a piece that is lost, doubled or out of place changes the content
    // compared below.
    for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<unsigned char>(i % 251);
    server.on(10001, Script().sendInPieces(LoopbackGameServer::frame(kReply, payload), 7, 0));
    pointAtServer();
    ASSERT_TRUE(send(10001));
    ASSERT_TRUE(runFramesUntil([&] { return owner.got.size() == 1; }));
    const Bytes& got = owner.got[0].content;
    ASSERT_EQ(got.size(), 3000u);
    // 0x0BB6 is 2998, the 3000 bytes of the frame less the two of the length field.
    EXPECT_EQ(got[0], 0x0B);
    EXPECT_EQ(got[1], 0xB6);
    EXPECT_EQ(Bytes(got.begin() + 5, got.end()), payload);
}

TEST_F(SocketTest, FrameShorterThanItsHeaderClosesTheLinkAfterTheFramesBeforeIt) {
    kite::LogCapture log;
    Recorder owner;
    socket->registerResponseObject(kReply, QX_SOCKET_HANDLER(Recorder::onMsg), &owner);
    // The middle entry declares a length of 1, too short for the zero byte and the two-byte id.
    // The stream can't be split reliably after that, so the valid frame behind it must not be
    // delivered: of the two kReply frames the owner gets one.
    server.on(10001, Script().sendTogether({LoopbackGameServer::frame(kReply), Bytes{0x00, 0x01},
                                            LoopbackGameServer::frame(kReply)}));
    pointAtServer();
    ASSERT_TRUE(send(10001));
    ASSERT_TRUE(server.waitForFrames(1));
    ASSERT_TRUE(server.waitForNoConnection());
    ASSERT_TRUE(waitFor([&] { return log.has("socket接受线程退出."); }));
    EXPECT_FALSE(socket->isConnected());
    EXPECT_TRUE(log.hasFragment("socket frame length 1 is shorter than its header"));
    runFrames(5);
    EXPECT_EQ(owner.got.size(), 1u);
}

TEST_F(SocketTest, HandlersMaySendRegisterAndUnregister) {
    Recorder chain, late;
    // The handler changes the registry while a reply from it is being delivered, removing the very
    // registration that led to this call, and then sends. The request 10003 brings the reply for
    // `late`, so its arrival proves that all three steps worked.
    chain.then = [&late](Recorder* self, SocketResponse*) {
        QX_ClientSocket* s = QX_ClientSocket::getInstance();
        s->unregisterResponseObject(kReply, self);
        s->registerResponseObject(kReply + 2, QX_SOCKET_HANDLER(Recorder::onMsg), &late);
        SocketRequest* next = makeRequest(10003);
        s->Send(next);
    };
    socket->registerResponseObject(kReply, QX_SOCKET_HANDLER(Recorder::onMsg), &chain);
    server.on(10001, Script().send(LoopbackGameServer::frame(kReply)));
    server.on(10003, Script().send(LoopbackGameServer::frame(kReply + 2)));
    pointAtServer();
    ASSERT_TRUE(send(10001));
    ASSERT_TRUE(runFramesUntil([&] { return late.got.size() == 1; }));
    EXPECT_EQ(chain.got.size(), 1u);
    EXPECT_EQ(server.frameIds(), (std::vector<unsigned short>{10001, 10003}));
}

TEST_F(SocketTest, RegisteringTwiceKeepsOneRegistrationThatOneUnregisterRemoves) {
    kite::LogCapture log;
    Recorder owner;
    socket->registerResponseObject(kReply, QX_SOCKET_HANDLER(Recorder::onMsg), &owner);
    socket->registerResponseObject(kReply, QX_SOCKET_HANDLER(Recorder::onMsg), &owner);
    EXPECT_TRUE(log.has("already registed proto:10002"));
    EXPECT_EQ(socket->registeredCount(), 1u);
    socket->unregisterResponseObject(kReply, &owner);
    EXPECT_EQ(socket->registeredCount(), 0u);
    socket->unregisterResponseObject(kReply, &owner);  // nothing left: nothing happens
    // Registers once more after the removal, so that clearResponseObjects() has an entry to remove
    // and the final count of 0 means something.
    socket->registerResponseObject(kReply, QX_SOCKET_HANDLER(Recorder::onMsg), &owner);
    socket->clearResponseObjects();
    EXPECT_EQ(socket->registeredCount(), 0u);
}

TEST_F(SocketTest, DestroyWhileWaitingForAHostReturnsAtOnceAndTheThreadEndsUnconnected) {
    kite::LogCapture log;
    ASSERT_TRUE(send(10013));
    // The log line shows that the I/O thread has reached its wait for a host. Destroying the
    // client earlier could miss the case under test.
    ASSERT_TRUE(waitFor([&] { return log.has("ip:"); }));
    auto start = std::chrono::steady_clock::now();
    QX_ClientSocket::destroyInstance();
    // Well under the one-second poll of the host: destroy waited for nothing.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_FALSE(QX_ClientSocket::isAlive());
    // destroyInstance() does not join the thread, so its end is awaited separately. Only then is
    // it certain that no connection attempt will follow.
    ASSERT_TRUE(waitFor([] { return QX_ClientSocket::ioThreadCount() == 0; }));
    EXPECT_TRUE(log.has("thread send is killed."));
    EXPECT_FALSE(log.has("getaddrinfo ok"));
    EXPECT_EQ(server.connectionCount(), 0);
}

TEST_F(SocketTest, OldConnectionNeverReachesANewerClient) {
    Recorder oldOwner, newOwner;
    socket->registerResponseObject(kReply, QX_SOCKET_HANDLER(Recorder::onMsg), &oldOwner);
    pointAtServer();
    ASSERT_TRUE(send(10001));
    ASSERT_TRUE(server.waitForFrames(1));
    QX_ClientSocket::destroyInstance();
    // The old connection is given up; the old threads end by themselves.
    ASSERT_TRUE(server.waitForNoConnection());
    ASSERT_TRUE(waitFor([] { return QX_ClientSocket::ioThreadCount() == 0; }));

    // The first server has no script for 10001, so a reply can come only from this one. Its
    // payload byte 2 identifies it.
    LoopbackGameServer second;
    second.on(10001, Script().send(LoopbackGameServer::frame(kReply, {2})));
    // The fixture's pointer still refers to the destroyed client and has to be fetched again
    // before use. The new instance starts with nothing registered, so `oldOwner` is unknown to it.
    socket = QX_ClientSocket::getInstance();
    EXPECT_EQ(socket->registeredCount(), 0u);
    EXPECT_STREQ(socket->getServerIP(), "");
    EXPECT_EQ(socket->getServerPort(), 0);
    socket->registerResponseObject(kReply, QX_SOCKET_HANDLER(Recorder::onMsg), &newOwner);
    socket->setServerIP(second.host());
    socket->setServerPort(second.port());
    ASSERT_TRUE(send(10001));
    ASSERT_TRUE(runFramesUntil([&] { return newOwner.got.size() == 1; }));
    EXPECT_EQ(newOwner.got[0].content.back(), 2);
    EXPECT_TRUE(oldOwner.got.empty());
}

TEST_F(SocketTest, LinkDeclaredLostClosesTheConnectionAndTheNextSendReconnects) {
    pointAtServer();
    ASSERT_TRUE(send(10013));
    ASSERT_TRUE(server.waitForFrames(1));
    ASSERT_TRUE(socket->isConnected());
    socket->setLinkDown();
    EXPECT_FALSE(socket->isConnected());
    ASSERT_TRUE(server.waitForNoConnection());
    // The old send thread ends by itself; then a new one connects afresh.
    ASSERT_TRUE(waitFor([] { return QX_ClientSocket::ioThreadCount() == 0; }));
    ASSERT_TRUE(send(10013));
    ASSERT_TRUE(server.waitForFrames(2));
    EXPECT_EQ(server.frames()[1].connection, 1);
}

TEST_F(SocketTest, RequestWithARefusedFieldOrAWrongLengthIsNotSentAndLaterRequestsArriveWhole) {
    struct Case {
        const char* name;
        std::function<void(QX_MsgBuffer&)> build;  // after the id; WriteEnd follows unless `noEnd`
        bool noEnd;
        const char* logged;
    };
    // One such field fits a frame, but two need over 80000 bytes, more than the two-byte frame
    // length can hold.
    const std::vector<unsigned char> big(40000, 'x');
    // One byte more than 65535, the largest value of a field's two-byte length. Both vectors have
    // to outlive `cases`, whose builders refer to them.
    const std::vector<unsigned char> tooBig(65536, 'y');
    const Case cases[] = {
        {"field over 65535 bytes", [&](QX_MsgBuffer& b) { b.writeU32(7); b.Write(tooBig.data(), 65536); }, false,
         "a field or its end was refused"},
        {"frame over 65535 bytes", [&](QX_MsgBuffer& b) { b.Write(big.data(), 40000); b.Write(big.data(), 40000); },
         false, "a field or its end was refused"},
        {"no WriteEnd", [](QX_MsgBuffer& b) { b.writeU32(7); }, true, "its length field does not match its size"},
    };
    pointAtServer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = server.frameCount();
        // A new capture for each case, so that the message logged for an earlier case can't
        // satisfy the check of a later one.
        kite::LogCapture log;
        ASSERT_TRUE(send(10013));
        // Built by hand because the case decides whether WriteEnd() is called. The zero byte and
        // the id written below complete the header that each valid frame has.
        SocketRequest* bad = SocketRequest::create();
        QX_MsgBuffer* b = bad->getMsgBuffer();
        b->WriteBegin();
        b->writeU8(0);
        b->writeU16(10005);
        c.build(*b);
        if (!c.noEnd) b->WriteEnd();
        EXPECT_FALSE(socket->Send(bad));
        kite::AutoreleasePool::drain();
        EXPECT_TRUE(log.hasFragment(c.logged));
        ASSERT_TRUE(send(10001, [](QX_MsgBuffer& m) { m.writeU32(1); }));
        ASSERT_TRUE(server.waitForFrames(before + 2));
        std::vector<LoopbackGameServer::Frame> f = server.frames();
        // Each round adds exactly two frames, so `before` is 0, 2 and 4. The good request is sent
        // after the refused one, so bytes of the refused one that slipped out would arrive ahead
        // of it and spoil the count or the comparison.
        ASSERT_EQ(f.size(), before + 2);
        EXPECT_EQ(f[before].id, 10013);
        EXPECT_EQ(f[before + 1].bytes, (Bytes{0x00, 0x09, 0x00, 0x27, 0x11, 0, 0, 0, 1}));
    }
    // All three rounds ran over one connection: refusing a request does not cost the link.
    EXPECT_EQ(server.connectionCount(), 1);
}
