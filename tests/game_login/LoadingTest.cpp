// The loading layer: what it destroys, what it sends in which order, how it
// counts, when it opens the home scene, and the reconnect path.
#include "GameLoginFixture.h"
#include "GameScenario.h"
#include "QX_DataShowPic.h"
#include "QX_FunctionMgr.h"
#include "QX_GuardInterface.h"
#include "QX_PetMgr.h"
#include "QX_RoleData.h"
#include "QX_RoleLayerSelectPartner.h"
#include "QX_SceneLoading.h"
#include "QX_SceneMain.h"
#include "QX_SceneReconnect.h"
#include "QX_ShopMgr.h"
#include "SocketHeartBit.h"
#include "kite/base/Log.h"
#include "kite/services/SettingsStore.h"

namespace {

// The requests of one data load, in order (the feature registry's own 18 in the middle).
std::vector<int> loadOrder() {
    // An id stands here once per request: 11601 goes out three times and 12608 twice, each time
    // with another payload. The order test compares these 28 with the first 28 frames received, so
    // a new request in the load has to be added at its exact place.
    std::vector<int> ids = {10101, 11801, 10401, 10139, 10601, 10604, 10411, 10444, 10710, 10302, 10701, 12007,
                            11001, 11420, 11943, 12450, 11601, 11601, 11601, 11701, 11711, 10153, 10124, 10128,
                            12606, 12608, 12608, 12612};
    return ids;
}

// Fifteen replies that add to the layer's count, two more than the thirteen that open the home
// scene. The tests rely on that surplus: one sends only the first twelve, another sends them all
// to show that a stopped layer opens nothing.
const int kCounted[] = {10102, 10140, 10154, 10202, 10303, 10402, 10412, 10602,
                        10605, 10638, 10702, 10711, 10802, 11002, 12008};

}  // namespace

class LoadingTest : public GameLoginTest {
protected:
    // Adding the layer to the running scene is enough to start it. What it sends first depends on
    // the socket's auto-connect value, so a reconnect test sets that value before calling this.
    QX_SceneLoading* startLoading() {
        QX_SceneLoading* layer = QX_SceneLoading::create();
        scene()->addChild(layer);
        return layer;
    }
    // Sends a frame from the server without a request before it, so a test decides when each reply
    // arrives.
    void push(int id, const Bytes& payload = Bytes()) { server.push(LoopbackGameServer::frame(static_cast<unsigned short>(id), payload)); }
};

TEST_F(LoadingTest, ClearDataEndsEverySingletonInItsOrder) {
    // QX_ShopMgr stands in the list twice, and the comparison keeps both places.
    const std::vector<std::string> expected = {
        "QX_NotificationMgr", "QX_RoleData", "QX_PetMgr", "QX_ItemMgr", "QX_TeamData", "QX_ShopMgr",
        "QX_DataPVPMgr", "QX_PublicNoticeData", "QX_MailData", "QX_MoneyEevntMgr", "QX_EventMgr",
        "QX_DataShowPic", "QX_FriendMgr", "QX_ShopMgr", "QX_TutorialMgr", "QX_ChatDataMgr", "QX_CardPropertyMgr",
        "QX_BattleConfigData", "QX_SuitEquipmentMgr", "QX_ComposeMgr", "QX_FunctionConfigure", "QX_FunctionMgr",
        "QX_TaskConfigure", "QX_GuardInterface"};
    EXPECT_EQ(QX_SceneLoading::clearOrder(), expected);
    // Four of the singletons are brought to life first, so that clearData has something to end.
    // The checks use isAlive because getInstance would bring them back.
    QX_RoleData::getInstance();
    QX_ShopMgr::getInstance();
    QX_DataShowPic::getInstance();
    QX_FunctionMgr::getInstance();
    QX_SceneLoading::clearData();
    EXPECT_FALSE(QX_RoleData::isAlive());
    EXPECT_FALSE(QX_ShopMgr::isAlive());
    EXPECT_FALSE(QX_DataShowPic::isAlive());
    EXPECT_FALSE(QX_FunctionMgr::isAlive());
}

TEST_F(LoadingTest, SendsTheLoadInOrderAndThePvpListAfterRoleInfo) {
    startLoading();
    ASSERT_TRUE(server.waitForFrames(47));
    std::vector<int> got = ids();
    // The registry's feature requests (19) sit between the chat start-up and the item-use request.
    ASSERT_EQ(got.size(), 47u);
    // 47 frames are 28 listed ones, 18 feature requests and 10637 at the end. Only the first 28
    // and the last are compared by id.
    std::vector<int> withoutFeatures(got.begin(), got.begin() + 28);
    EXPECT_EQ(withoutFeatures, loadOrder());
    EXPECT_EQ(got.back(), 10637);
    EXPECT_EQ(payloadOf(10302), (Bytes{0, 0, 0, 0}));
    std::vector<Bytes> gathers, chats;
    for (const auto& f : server.frames()) {
        if (f.id == 11601) gathers.push_back(f.payload());
        if (f.id == 12608) chats.push_back(f.payload());
    }
    // Requests that share an id are told apart by their one payload byte, so their order is
    // checked here: 1, 2, 3 for 11601 and 1, 3 for 12608.
    EXPECT_EQ(gathers, (std::vector<Bytes>{{1}, {2}, {3}}));
    EXPECT_EQ(chats, (std::vector<Bytes>{{1}, {3}}));
    EXPECT_EQ(payloadOf(11701), (Bytes{1}));
    // 10801 is held back until 10102, the reply to 10101, has come in; an empty payload is enough
    // to release it.
    EXPECT_EQ(countOf(10801), 0);
    push(10102);
    ASSERT_TRUE(runFramesUntil([&] { return countOf(10801) == 1; }));
}

TEST_F(LoadingTest, ThirteenCountedRepliesOpenTheHomeScene) {
    QX_SceneLoading* layer = startLoading();
    ASSERT_TRUE(server.waitForFrames(47));
    push(10513);  // registered, not counted
    push(10902);
    for (int i = 0; i < 12; ++i) push(kCounted[i]);
    ASSERT_TRUE(runFramesUntil([&] { return layer->getReplyCount() == 12; }));
    // With twelve replies, waiting does not help: the layer has no time limit after which it opens
    // the home scene anyway, at least not within 3.1 s.
    advance(3.1f);
    EXPECT_EQ(find<QX_SceneMain>(), nullptr);
    EXPECT_EQ(layer->getReplyCount(), 12);
    push(kCounted[0]);  // a duplicate counts twice
    ASSERT_TRUE(runFramesUntil([&] { return layer->getReplyCount() == 13; }));
    advance(1.6f);
    EXPECT_NE(find<QX_SceneMain>(), nullptr);
    // This is the value the reconnect tests set by hand. After a finished load, the next loading
    // layer therefore logs in again before it loads.
    EXPECT_EQ(socket->getCanAutoConnect(), 2);
    EXPECT_TRUE(kite::SettingsStore::getInstance()->boolForKey("isGameInitOver"));
}

TEST_F(LoadingTest, AReconnectLogsInAgainBeforeLoading) {
    QX_ServerList::getInstance()->m_strAccountID = "9";
    socket->canAutoConnect(2);
    server.on(12301, Script().send(LoopbackGameServer::frame(12302, {1})));
    // The last byte of the 10002 body is the result. With 0 the layer stays in the login, and the
    // same reply with 1, pushed further down, starts the load.
    server.on(10001, Script().send(LoopbackGameServer::frame(10002, {0, 1, 0})));
    QX_SceneLoading* layer = startLoading();
    ASSERT_TRUE(runFramesUntil([&] { return countOf(10001) == 1; }));
    // The extra frames give a load request that was sent too early time to reach the server.
    runFrames(20);
    EXPECT_EQ(countOf(10101), 0);  // value 0: still waiting
    EXPECT_FALSE(layer->isLoading());
    push(10002, {0, 1, 1});
    ASSERT_TRUE(runFramesUntil([&] { return countOf(10101) == 1; }));
    EXPECT_TRUE(layer->isLoading());
}

TEST_F(LoadingTest, AForcedUpdateOnReconnectStopsTheCheck) {
    socket->canAutoConnect(2);
    // The answer to 12301 decides the path: 1 goes on to the 10001 login, 2 demands an update and
    // ends the check.
    server.on(12301, Script().send(LoopbackGameServer::frame(12302, {2})));
    QX_SceneLoading* layer = startLoading();
    ASSERT_TRUE(runFramesUntil([&] { return layer->getForcedUpdate(); }));
    push(10002, {0, 1, 1});  // muted
    // All fifteen counted replies would be more than enough to open the home scene if the layer
    // still listened.
    for (int id : kCounted) push(id);
    runFrames(30);
    EXPECT_FALSE(layer->isLoading());
    advance(3.1f);
    EXPECT_EQ(find<QX_SceneMain>(), nullptr);
    EXPECT_TRUE(shows("客户端版本需要更新后才可以继续游戏！"));
}

TEST_F(LoadingTest, TheHeartBeatsReconnectSceneHoldsALoadingLayer) {
    QX_SceneReconnect::install();
    socket->canAutoConnect(2);
    kite::Scene* s = SocketHeartBit::makeReconnectScene();
    ASSERT_NE(s, nullptr);
    bool reconnect = false, loading = false;
    for (kite::Node* c : s->children()) {
        reconnect |= dynamic_cast<QX_SceneReconnect*>(c) != nullptr;
        loading |= dynamic_cast<QX_SceneLoading*>(c) != nullptr;
    }
    EXPECT_TRUE(reconnect);
    EXPECT_TRUE(loading);
    // The test runs no frame and does not make this scene the running one, so the version check
    // goes out as the scene is built.
    ASSERT_TRUE(server.waitForFrames(1));
    EXPECT_EQ(ids().front(), 12301);
}

TEST_F(LoadingTest, AReconnectInTheGameRunsTheLoginAndTheLoadAgain) {
    QX_SceneReconnect::install();
    QX_ServerList::getInstance()->m_strAccountID = "9";
    server.on(10013, Script().send(LoopbackGameServer::message(10014, [](QX_MsgBuffer& b) { b.writeU32(1700000000u); })));
    server.on(12301, Script().send(LoopbackGameServer::frame(12302, {1})));
    server.on(10001, Script().send(LoopbackGameServer::frame(10002, {0, 1, 1})));
    socket->canAutoConnect(2);
    // The disconnect box's button after a lost link: a heart-beat on a new connection.
    socket->getHeartBit()->sendautoconnect();
    ASSERT_TRUE(runFramesUntil([&] { return find<QX_SceneReconnect>() != nullptr; }));
    EXPECT_NE(find<QX_SceneLoading>(), nullptr);
    ASSERT_TRUE(runFramesUntil([&] { return countOf(10101) == 1; }));
    std::vector<int> got = ids();
    // Only the first four ids are compared, because the load goes on sending. The wait for 10101
    // ensures that at least four are there.
    EXPECT_EQ(std::vector<int>(got.begin(), got.begin() + 4), (std::vector<int>{10013, 12301, 10001, 10101}));
}

// The host run's samples: the stand-in's role record is whole, and the card
// table that a new pet manager reads has every configured partner.
TEST_F(LoadingTest, TheShippedSamplesGiveAWholeRoleRecordAndThePartnersTemplates) {
    // The fixture tables set in SetUp are replaced by the project's own resources, so this test
    // fails when the shipped data and the code drift apart.
    kite::FileSystem::getInstance()->setResourceRoot(std::string(QX_SOURCE_ROOT) + "/");
    GameScenario common;
    std::string error;
    ASSERT_TRUE(common.load(std::string(QX_SOURCE_ROOT) + "/tools/game_server/scenarios/common.txt", error)) << error;
    ASSERT_FALSE(common.onRequest[10101].empty());
    kite::RefPtr<SocketResponse> r = response(GameScenario::frameOf(common.onRequest[10101].front(), 0));
    QX_MsgBuffer* b = r->getMsgBuffer();
    // The reader expects to start at the payload, so the five header bytes are skipped.
    b->setReadPos(5);
    kite::LogCapture log;
    EXPECT_TRUE(QX_RoleData::getInstance()->recvrole_info(b));
    // Nothing may be left over: a field missing from the sample or added to it would shift the
    // rest of the record.
    EXPECT_EQ(b->remaining(), 0u);
    EXPECT_FALSE(log.hasFragment("接收训练师信息错误"));
    EXPECT_EQ(QX_RoleData::getInstance()->getLevel(), 5);

    // The manager is dropped so that the next getInstance builds a new one, which reads its card
    // table under the root set above.
    QX_PetMgr::destroyInstance();
    const std::vector<unsigned short> partners = QX_RoleLayerSelectPartner::readFirstCards();
    ASSERT_GE(partners.size(), 3u);
    for (unsigned short id : partners) EXPECT_TRUE(QX_PetMgr::getInstance()->hasPetTemplate(id)) << id;
    EXPECT_FALSE(log.hasFragment("init general templete failed."));
}
