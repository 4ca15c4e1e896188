/*
 * Drives the socket client's heart-beat against the loopback server, frame by frame: the timing of
 * beats, the server clock, the disconnect box, forced logouts and the way back after a reconnect.
 * A beat goes out as 10013 and is answered by 10014, while 10007 brings a forced logout. Replies
 * are queued by a receive thread and take effect only when frames run, so the tests wait for the
 * queue first and step afterwards. The heart-beat and its state end with the client, so a test
 * that needs a fresh one destroys the client and fetches it again. Server scripts are set before
 * the request they answer.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "HeartBitFixture.h"
#include "HeartBitReconnectLink.h"
#include "QX_Audio.h"
#include "QX_TutorialMgr.h"
#include "SocketResponse.h"
#include "kite/base/Log.h"
#include "kite/render/TtfLabel.h"
#include "kite/services/SettingsStore.h"
#include "kite/services/SoundPlayer.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/ControlButton.h"

TEST_F(HeartBitTest, FirstBeatGoesOutOnTheFirstFrameThenEveryTenSecondsPlusAtMostAFrame) {
    EXPECT_EQ(socket->getServerTime(), 0u);
    step();  // link down: nothing is sent, the timer keeps running
    EXPECT_EQ(heartBit()->getHeartBitCount(), 0);
    connect();
    step();
    EXPECT_EQ(heartBit()->getHeartBitCount(), 1);
    EXPECT_EQ(socket->registeredCount(), 2u);  // 10014 and 10007
    // The first frame is the login request sent by connect(), the second is the beat.
    ASSERT_TRUE(server.waitForFrames(2));
    // A beat has no payload: the length 5 in two bytes, a zero byte, and the id 0x271D, which is
    // 10013.
    EXPECT_EQ(server.frames()[1].bytes, (Bytes{0x00, 0x05, 0x00, 0x27, 0x1D}));

    std::vector<int> gaps;
    int frames = 0;
    // The frame limit ends the loop if beats stop. Three gaps of at most 601 frames need 1803.
    while (gaps.size() < 3 && frames < 3000) {
        int before = heartBit()->getHeartBitCount();
        step();
        ++frames;
        if (heartBit()->getHeartBitCount() != before) {
            // Frames since the previous beat. At sixty frames a second ten seconds are 600, and
            // the one extra allowed below covers a timer that falls just short of the mark.
            gaps.push_back(frames);
            frames = 0;
        }
    }
    ASSERT_EQ(gaps.size(), 3u);
    for (int gap : gaps) {
        EXPECT_GE(gap, 600);
        EXPECT_LE(gap, 601);
    }
    EXPECT_EQ(socket->registeredCount(), 2u);  // an unanswered beat's registration is reused
    ASSERT_TRUE(server.waitForFrames(5));
    // The login request, the first beat and the three beats measured above.
    EXPECT_EQ(server.frameIds(), (std::vector<unsigned short>{10001, 10013, 10013, 10013, 10013}));
}

TEST_F(HeartBitTest, TheServerClockMovesInWholeSecondsBetweenReplies) {
    server.on(10013, Script().send(timeReply(1700000000u)));
    connect();
    step();
    ASSERT_TRUE(deliver());
    // The reply came first in its frame, the heart-beat's tick after it.
    EXPECT_EQ(heartBit()->getServerTime(), 1700000000);
    EXPECT_EQ(heartBit()->getHeartBitCount(), 0);
    EXPECT_EQ(socket->registeredCount(), 1u);  // 10014 unregistered, 10007 stays
    // The delivering frame already ticked once after the reply, so one frame less is advanced to
    // reach 2.5 seconds. Two whole seconds go to the clock and 0.5 stays as the fraction.
    advance(2.5f - kFrame);
    EXPECT_EQ(socket->getServerTime(), 1700000002u);
    EXPECT_NEAR(heartBit()->secondFraction(), 0.5f, 1e-3);

    // A second reply sets the time and clears the fraction.
    server.on(10013, Script().send(timeReply(1700000100u)));
    heartBit()->sendaccount_heart();
    ASSERT_TRUE(deliver());
    EXPECT_EQ(heartBit()->getServerTime(), 1700000100);
    // The fraction stood at 0.5 or more before the reply. Only the tick of the delivering frame
    // may have been added since it was cleared.
    EXPECT_LT(heartBit()->secondFraction(), 2 * kFrame);
}

TEST_F(HeartBitTest, AZeroOrShortTimeKeepsTheClockAndCountsAsAnAnswer) {
    // Gives the clock a known value first, so that keeping it can be told from never having set
    // it.
    server.on(10013, Script().send(timeReply(1700000000u)));
    connect();
    step();
    ASSERT_TRUE(deliver());
    // The second reply carries only the first two bytes of a time. It is logged as 0, just like
    // the reply that really holds 0.
    const Bytes replies[] = {timeReply(0), LoopbackGameServer::frame(10014, {0x65, 0x53})};
    for (const Bytes& reply : replies) {
        server.on(10013, Script().send(reply));
        // Raised by hand so that the drop to 0 shows the reply was counted as an answer.
        heartBit()->setHeartBitCount(5);
        heartBit()->sendaccount_heart();
        kite::LogCapture log;
        ASSERT_TRUE(deliver());
        EXPECT_EQ(heartBit()->getServerTime(), 1700000000);
        EXPECT_EQ(heartBit()->getHeartBitCount(), 0);
        EXPECT_TRUE(log.hasFragment("server time < 0: 0"));
    }
}

TEST_F(HeartBitTest, TheThirtyFirstUnansweredBeatGivesTheLinkUpAndTheNextFrameRaisesTheBoxOnce) {
    connect();
    // At level 0 a lost link raises no box, so the level is set as it would be after the account
    // login.
    socket->canAutoConnect(1);
    // This flag and the setting below start as true, so the later checks for false show that the
    // box and its button cleared them.
    QX_TutorialMgr::getInstance()->setHasTutorialDilog(true);
    kite::SettingsStore::getInstance()->setBoolForKey("isGameInitOver", true);
    int frames = 0;
    // No script answers 10013 here, so the count grows by one with each beat.
    while (heartBit()->getHeartBitCount() < 30 && frames < 30 * 601) {
        step();
        ++frames;
    }
    ASSERT_EQ(heartBit()->getHeartBitCount(), 30);
    // Thirty unanswered: the link stays up until the next beat is due.
    advance(9.9f);
    EXPECT_TRUE(socket->isConnected());
    kite::LogCapture log;
    // The timer climbs towards ten seconds and starts over when a beat goes out. Falling to 1.0 or
    // below therefore stops the loop in the very frame that sent the thirty-first beat.
    while (heartBit()->heartBitTimer() > 1.0f && frames < 32 * 601) {
        step();
        ++frames;
    }
    EXPECT_FALSE(socket->isConnected());
    EXPECT_TRUE(log.has("socket connected : 0"));
    EXPECT_EQ(box(), nullptr);  // not in the frame that gave the link up
    // The beat that gave the link up went to the old send thread, which drops
    // it as it ends: it must not start a connection of its own.
    ASSERT_TRUE(waitFor([] { return QX_ClientSocket::ioThreadCount() == 0; }));
    EXPECT_EQ(server.connectionCount(), 1);
    EXPECT_FALSE(socket->isConnected());

    step();
    QX_MessageBox2* raised = box();
    ASSERT_NE(raised, nullptr);
    EXPECT_TRUE(heartBit()->isDisconnectBoxShown());
    EXPECT_STREQ(raised->getTextLabel()->string(), "服务器断开, 请重新连接");
    EXPECT_STREQ(raised->getTitleLabel()->string(), "");
    EXPECT_FALSE(QX_TutorialMgr::getInstance()->getHasTutorialDilog());
    advance(30.0f);
    EXPECT_EQ(box(), raised);  // once per heart-beat

    // Its button goes back to the login background.
    kite::Scene* before = scene();
    kite::UiTestDriver::pressButton(raised->getOk2Button());
    step();
    ASSERT_EQ(loginScenes.size(), 1u);
    EXPECT_EQ(scene(), loginScenes[0]);
    EXPECT_NE(scene(), before);
    // The default passed is true, so a false result can only come from a stored value.
    EXPECT_FALSE(kite::SettingsStore::getInstance()->boolForKey("isGameInitOver", true));
}

TEST_F(HeartBitTest, ALostLinkRaisesTheBoxOnlyAfterTheAccountLogin) {
    for (int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        // The box comes once per heart-beat, so each further level starts with a new client.
        if (level > 0) {
            QX_ClientSocket::destroyInstance();
            socket = QX_ClientSocket::getInstance();
        }
        connect();
        socket->canAutoConnect(level);
        step();
        server.closeConnections();
        // The I/O side notices the closed connection in its own time; the frames must not run
        // before that.
        ASSERT_TRUE(waitFor([this] { return !socket->isConnected(); }));
        runFrames(3);
        EXPECT_EQ(box() != nullptr, level > 0);
        EXPECT_EQ(heartBit()->isDisconnectBoxShown(), level > 0);
        // Taken away so that the next level does not find this box under the same tag.
        if (QX_MessageBox2* raised = box()) raised->removeFromParent(true);
    }
}

TEST_F(HeartBitTest, TheBoxButtonNeverReachesAHeartBitThatDiedWithItsClient) {
    connect();
    socket->canAutoConnect(2);
    server.closeConnections();
    ASSERT_TRUE(waitFor([this] { return !socket->isConnected(); }));
    step();
    QX_MessageBox2* raised = box();
    ASSERT_NE(raised, nullptr);
    // The box carries a child node that points to the heart-beat. It must read null once the
    // client is destroyed, and the button must still lead to the login scene.
    HeartBitReconnectLink* link = nullptr;
    for (kite::Node* child : raised->children())
        if ((link = dynamic_cast<HeartBitReconnectLink*>(child)) != nullptr) break;
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->heartBit(), heartBit());

    QX_ClientSocket::destroyInstance();
    EXPECT_EQ(link->heartBit(), nullptr);
    kite::UiTestDriver::pressButton(raised->getOk2Button());
    step();
    ASSERT_EQ(loginScenes.size(), 1u);
    EXPECT_EQ(scene(), loginScenes[0]);
}

TEST_F(HeartBitTest, AForcedLogoutShowsItsReasonAsAToast) {
    connect();
    step();  // the first beat registers 10007
    const struct {
        unsigned char reason;
        const char* text;
    } cases[] = {{1, "帐号异地登录强制下线"}, {2, "帐号被封禁强制下线"}, {9, "帐号强制下线，未知原因"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(server.push(LoopbackGameServer::frame(10007, {c.reason})));
        ASSERT_TRUE(deliver());
        ASSERT_NE(toast(), nullptr);
        EXPECT_STREQ(toast()->getTextLabel()->string(), c.text) << int(c.reason);
    }
    EXPECT_TRUE(socket->isConnected());  // the client does nothing else

    // Any other id reaching the handler is only logged.
    kite::LogCapture log;
    kite::RefPtr<SocketResponse> other(new SocketResponse());
    // The smart pointer holds its own reference, so the one from new is dropped here and the
    // response goes with the pointer.
    other->release();
    QX_MsgBuffer* b = other->getMsgBuffer();
    b->WriteBegin();
    b->writeU8(0);
    b->writeU16(10099);
    b->WriteEnd();
    heartBit()->onMsgRecv(socket, other.get());
    EXPECT_TRUE(log.hasFragment("unkown proto id: 10099"));
}

TEST_F(HeartBitTest, AReplyWhileReconnectingReturnsToTheLoginOrTheReconnectScene) {
    server.on(10013, Script().send(timeReply(1700000000u)));
    // Level 1 leads back to the login scene and level 2 to the reconnect scene.
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        if (level > 1) {
            QX_ClientSocket::destroyInstance();
            socket = QX_ClientSocket::getInstance();
        }
        connect();
        socket->canAutoConnect(level);
        kite::Object owner;
        // An unrelated registration that the reconnect must sweep away. If it stayed, the count
        // below would be 3 instead of 2.
        socket->registerResponseObject(10500, nullptr, &owner);
        heartBit()->sendautoconnect();
        EXPECT_TRUE(heartBit()->isReconnecting());
        EXPECT_EQ(socket->registeredCount(), 2u);  // the others went; 10014 and 10007 again
        ASSERT_TRUE(deliver());
        EXPECT_FALSE(heartBit()->isReconnecting());
        step();
    }
    ASSERT_EQ(loginScenes.size(), 1u);
    ASSERT_EQ(reconnectScenes.size(), 1u);
    EXPECT_EQ(scene(), reconnectScenes[0]);
    EXPECT_TRUE(kite::SoundPlayer::getInstance()->logged(std::string("playMusic ") +
                                                         qxtest::SoundTables::kLoginMusic + " loop"));
}

TEST_F(HeartBitTest, TheSendThreadClearsTheReconnectingFlagWhenItEnds) {
    connect();
    heartBit()->sendautoconnect();
    EXPECT_TRUE(heartBit()->isReconnecting());
    server.closeConnections();
    // No frame runs during this wait and no reply is scripted, so neither a tick nor a delivered
    // answer can clear the flag.
    EXPECT_TRUE(waitFor([this] { return !heartBit()->isReconnecting(); }));
    EXPECT_FALSE(heartBit()->isDisconnectBoxShown());
}
