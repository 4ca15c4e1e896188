// The game-server login of the server list: 12301, 10001's bytes, the 10002
// verdict table and the forced update.
#include "GameLoginFixture.h"
#include "NSGameHelper.h"
#include "OCandCppHelper.h"
#include "QX_GameLogin.h"
#include "QX_SceneLoading.h"
#include "QX_SceneRoleCreate.h"
#include "QX_SceneRoleDemoFight.h"
#include "QX_SceneServerList.h"

// Conversion stops at the first character that is not a digit, so "12ab" gives 12 and "x1" gives
// 0. The largest accepted value is 4294967295; one more gives 0 rather than wrapping or clamping.
TEST(GameLoginAccountId, ConvertsLeadingDigitsWithinThirtyTwoBits) {
    const struct {
        const char* text;
        unsigned int number;
    } cases[] = {{"0012", 12},         {"", 0}, {"x1", 0}, {"12ab", 12}, {"4294967295", 4294967295u},
                 {"4294967296", 0},    {"99999999999999999999999999", 0}};
    for (const auto& c : cases) EXPECT_EQ(QX_GameLogin::accountIdNumber(c.text), c.number) << c.text;
}

// Only sendversion() is called here. The layer sends 10001 by itself once the scripted 12302
// arrives with verdict 1, which is why the ids must come in exactly this order.
TEST_F(GameLoginTest, VersionThenAccountLoginWithGoldenBytes) {
    loginValues("0012");
    server.on(12301, Script().send(LoopbackGameServer::frame(12302, {1})));
    QX_SceneServerList* layer = QX_SceneServerList::create();
    scene()->addChild(layer);
    layer->sendversion();
    ASSERT_TRUE(runFramesUntil([&] { return received(10001); }));
    EXPECT_EQ(ids(), (std::vector<int>{12301, 10001}));
    EXPECT_EQ(payloadOf(12301), str(OCandCppHelper::getVervion()));

    // Numbers go out high byte first: the account text "0012" becomes 12 in four bytes, and the
    // next four bytes hold 0x0E10, which is 3600.
    Bytes expected = {0, 0, 0, 12, 0, 0, 0x0E, 0x10};
    for (const std::string& s : {std::string("acc"), std::string("tk"), socket->getMacAddress()}) {
        Bytes b = str(s);
        expected.insert(expected.end(), b.begin(), b.end());
    }
    // A two-byte 7, high byte first, between the MAC address and the device string.
    expected.push_back(0);
    expected.push_back(7);
    Bytes dev = str(OCandCppHelper::getUniString());
    expected.insert(expected.end(), dev.begin(), dev.end());
    // The source type closes the payload as two bytes. The high one is written as 0, so the
    // comparison holds for source types up to 255.
    expected.push_back(0);
    expected.push_back(static_cast<unsigned char>(NSGameHelper::getSrcType()));
    EXPECT_EQ(payloadOf(10001), expected);
}

// Each verdict is taken around its own request: a second 12302 after the first reaches the
// layer no more (one account login), and the layer's registrations end with it.
TEST_F(GameLoginTest, AVersionVerdictIsTakenOnceAndTheRegistrationsEndWithTheLayer) {
    loginValues("5");
    server.on(12301, Script().send(LoopbackGameServer::frame(12302, {1})).send(LoopbackGameServer::frame(12302, {1})));
    // Counted before the layer exists, so the later checks measure only what the layer adds and
    // takes away.
    const size_t before = socket->registeredCount();
    kite::RefPtr<QX_SceneServerList> layer(QX_SceneServerList::create());
    scene()->addChild(layer.get());
    layer->sendversion();
    ASSERT_TRUE(runFramesUntil([&] { return received(10001); }));
    // The second 12302 has to leave the queue before the count means anything. The five frames
    // after it give a repeated login time to show up.
    ASSERT_TRUE(runFramesUntil([&] { return socket->queuedResponseCount() == 0; }));
    runFrames(5);
    EXPECT_EQ(countOf(10001), 1);
    EXPECT_EQ(socket->registeredCount(), before + 1) << "only the login verdict is awaited";
    // The layer is held by its parent, by the local pointer and possibly by the autorelease pool.
    // All of them must let go before its end can take the last registration with it.
    layer->removeFromParent(true);
    layer.reset();
    kite::AutoreleasePool::drain();
    EXPECT_EQ(socket->registeredCount(), before);
}

TEST_F(GameLoginTest, AnEmptyAccountIdIsSentAsZero) {
    loginValues("");
    QX_SceneServerList* layer = QX_SceneServerList::create();
    scene()->addChild(layer);
    // Called directly, without the version exchange, so 10001 is the first frame the server
    // receives.
    layer->sendaccount_login();
    ASSERT_TRUE(server.waitForFrames(1));
    const Bytes p = payloadOf(10001);
    ASSERT_GE(p.size(), 4u);
    EXPECT_EQ(Bytes(p.begin(), p.begin() + 4), (Bytes{0, 0, 0, 0}));
}

// Feeds 10002 bodies straight into the handler, without the server. The body is a two-byte result,
// then one byte each for role, partner and code. For {0, 1, 1, 0, 2} the result is 1, the role is
// there and the partner is not, so reading stops after four bytes, the code 2 is left unread and
// role creation follows.
TEST_F(GameLoginTest, LoginVerdictTable) {
    enum Next { kNone, kLoading, kRoleCreate, kDemoFight };
    const struct {
        const char* name;
        Bytes body;           // after the id
        Next next;
        unsigned int read;    // payload bytes read
        int level;            // reconnect level afterwards
        bool role, partner;   // server-list flags afterwards
        unsigned char code;
        const char* text;     // shown, or null
    } cases[] = {
        {"role with partner", {0, 1, 1, 1, 0}, kLoading, 5, 1, true, true, 0, nullptr},
        {"role with partner and code 2", {0, 1, 1, 1, 2}, kLoading, 5, 1, true, true, 1, nullptr},
        {"role without partner reads no code", {0, 1, 1, 0, 2}, kRoleCreate, 4, 1, true, false, 0, nullptr},
        {"no role, code 2", {0, 1, 0, 9, 2}, kDemoFight, 5, 1, false, false, 1, nullptr},
        {"role with partner, code missing", {0, 1, 1, 1}, kLoading, 4, 1, true, true, 0, nullptr},
        {"cut before partner", {0, 1, 1}, kNone, 3, 0, false, false, 0, "服务器验证失败, 请重试."},
        {"cut before has role", {0, 1}, kNone, 2, 0, false, false, 0, "服务器验证失败, 请重试."},
        {"no result", {}, kNone, 0, 0, false, false, 0, "服务器验证失败, 请重试."},
        {"key wrong", {0, 2}, kNone, 2, 0, false, false, 0, "key错误请重试."},
        {"key timed out", {0, 3}, kNone, 2, 0, false, false, 0, "key超时请重试."},
        {"banned", {0, 4}, kNone, 2, 0, false, false, 0, "帐号被封禁."},
        {"full", {0, 5}, kNone, 2, 0, false, false, 0, "服务器人数已满, 请稍后重试"},
        {"other", {0, 9}, kNone, 2, 0, false, false, 0, "服务器验证失败, 请重试."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each row, so a text or layer left by the row before cannot be found
        // again.
        director()->replaceScene(kite::Scene::create());
        runFrames(1);
        // The reconnect level and the server list live outside the scene and would carry over. The
        // row with the missing code ends at level 1 with both flags set, while the next one
        // expects level 0 and no flags.
        socket->canAutoConnect(0);
        QX_ServerList::destroyInstance();
        kite::Scene* before = scene();
        QX_SceneServerList* layer = QX_SceneServerList::create();
        before->addChild(layer);
        // Kept in a local pointer because its read position is examined after the handler returns.
        kite::RefPtr<SocketResponse> r = response(LoopbackGameServer::frame(10002, c.body));
        layer->onMsgRecv(nullptr, r.get());
        // The position counts from the start of the frame. The first five bytes are the header up
        // to and including the id, so subtracting them leaves the payload bytes read.
        EXPECT_EQ(r->getMsgBuffer()->getReadPos() - 5, c.read);
        runFrames(1);
        QX_ServerList* list = QX_ServerList::getInstance();
        EXPECT_EQ(socket->getCanAutoConnect(), c.level);
        EXPECT_EQ(list->getisCreateRole(), c.role);
        EXPECT_EQ(list->getIsSelectParnter(), c.partner);
        EXPECT_EQ(list->getIsShowCode(), c.code);
        if (c.text != nullptr) {
            EXPECT_TRUE(shows(c.text));
        }
        switch (c.next) {
            case kNone: EXPECT_EQ(scene(), before); break;
            case kLoading: EXPECT_NE(find<QX_SceneLoading>(), nullptr); break;
            case kRoleCreate: EXPECT_NE(find<QX_SceneRoleCreate>(), nullptr); break;
            // The demo fight opens inside the running scene, so the scene must stay the same while
            // the fight is found in it.
            case kDemoFight:
                EXPECT_EQ(scene(), before);
                EXPECT_NE(find<QX_SceneRoleDemoFight>(), nullptr);
                break;
        }
    }
}

TEST_F(GameLoginTest, AForcedUpdateMutesALaterLoginVerdict) {
    loginValues("5");
    // Verdict 2 demands the update. The 10002 behind it carries the body that leads to the loading
    // scene in the verdict table, so an unmuted layer would visibly act on it.
    server.on(12301, Script().send(LoopbackGameServer::frame(12302, {2})).send(LoopbackGameServer::frame(10002, {0, 1, 1, 1, 0})));
    QX_SceneServerList* layer = QX_SceneServerList::create();
    scene()->addChild(layer);
    kite::Scene* before = scene();
    // Registered by hand because no 10001 goes out in this case. Without it the 10002 might find
    // no receiver, and the test would say nothing about muting.
    layer->registerLoginReply();
    layer->sendversion();
    // The flag alone is not enough: it can be set while the 10002 still waits in the queue.
    ASSERT_TRUE(runFramesUntil([&] { return layer->getForcedUpdate() && socket->queuedResponseCount() == 0; }));
    runFrames(3);
    EXPECT_TRUE(shows("客户端版本需要更新后才可以继续游戏！"));
    EXPECT_EQ(scene(), before);
    EXPECT_FALSE(QX_ServerList::getInstance()->getisCreateRole());
    EXPECT_EQ(countOf(10001), 0);
}
