// The feature registry: the 39 interfaces, their loading requests on the wire,
// level-up tips, replacing interfaces and the change of day on the server clock.
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "FeatureFixture.h"
#include "QX_AbsolvedConfigure.h"
#include "QX_CommandActivaty.h"
#include "QX_FunctionActivatedTip.h"
#include "QX_FunctionFestival.h"
#include "QX_FunctionRule.h"
#include "QX_GlobelModalDlgMsgQueue.h"
#include "QX_RechargeSystem.h"
#include "QX_SynopsisConfig.h"
#include "QX_SystemDataMgr.h"
#include "kite/base/ObjectArray.h"
#include "kite/layout/LayoutReader.h"

namespace {

class FunctionMgrTest : public FeatureTest {};

// The order in which the registry constructs its interfaces. It differs from the order of its map,
// which is by type, so the two are checked apart.
const std::vector<int> kCreationOrder = {303, 304, 301, 306, 302, 102, 203, 208, 201, 105, 206, 101, 403,
                                         204, 401, 404, 305, 107, 108, 504, 103, 104, 202, 209, 210, 402,
                                         205, 106, 207, 405, 407, 406, 408, 409, 111, 109, 110, 601, 602};

TEST_F(FunctionMgrTest, CreatesTheThirtyNineInterfacesKeptInAscendingTypeOrder) {
    EXPECT_EQ(QX_FunctionMgr::creationOrder(), kCreationOrder);
    QX_FunctionMgr* registry = QX_FunctionMgr::getInstance();
    // The entrances stand (built from their declared layouts); of the windows
    // those of the home scene's own pages do so far.
    kite::LayoutReader::setDeclaredLayoutMode(true);
    // 32 of the 39 types have an entrance; 109, 207, 209, 404, 405, 409 and 504 do not. The check
    // below compares both ways, so a type that gains or loses an entrance must change here too.
    const std::set<int> withEntry = {101, 102, 103, 104, 105, 106, 107, 108, 110, 111, 201, 202, 203, 204,
                                     205, 206, 208, 210, 301, 302, 303, 304, 305, 306, 401, 402, 403, 406, 407, 408, 601, 602};
    // Home, the picture book, compose, the pet room, backpack, formation, friends, the chapter page, the
    // adventure runner, the big world, the activity hub, the crystal tower, the arena, the trainer road, the trainer
    // trove, the item shop, the daily sign-in and the daily gifts; achievements and tasks; the gift shop and
    // the recharge shop; the meal-time energy and the coin change.
    const std::set<int> withWindow = {101, 102, 103, 104, 106, 107, 108, 110, 201, 202, 204, 205, 206, 208, 301, 302, 303, 304, 305, 306, 402, 403, 406, 408};
    std::vector<int> keys;
    for (const auto& entry : registry->functions()) {
        keys.push_back(entry.first);
        EXPECT_EQ(entry.second->getFunctionType(), entry.first);
        EXPECT_EQ(entry.second->allowShow(), entry.first != 109) << entry.first;
        EXPECT_EQ(entry.second->createEntryDialog() != nullptr, withEntry.count(entry.first) == 1) << entry.first;
        EXPECT_EQ(entry.second->createFunctionDialog() != nullptr, withWindow.count(entry.first) == 1) << entry.first;
    }
    // The mode is global and would carry over into later tests. Only EXPECT checks stand in the
    // loop above: they let the test go on, where a failing ASSERT would return before this line.
    kite::LayoutReader::setDeclaredLayoutMode(false);
    std::vector<int> sorted = kCreationOrder;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(keys, sorted);
    for (int type : {107, 108, 110, 504}) {
        NSGameFunction::CCFunctionInterface* f = nullptr;
        ASSERT_TRUE(registry->queryFunctionByType(type, &f));
        EXPECT_NE(dynamic_cast<QX_CommandActivaty*>(f), nullptr) << type;
    }
    NSGameFunction::CCFunctionInterface* valentine = nullptr;
    ASSERT_TRUE(registry->queryFunctionByType(602, &valentine));
    EXPECT_NE(dynamic_cast<QX_FunctionFestival*>(valentine), nullptr);
    EXPECT_EQ(valentine->getActivityID(), 100602);

    // Filled with a known pointer first, to show that a failed query leaves the caller's variable
    // as it was. Go by the returned bool, not by the pointer.
    NSGameFunction::CCFunctionInterface* untouched = valentine;
    EXPECT_FALSE(registry->queryFunctionByType(999, &untouched));
    EXPECT_EQ(untouched, valentine);
    EXPECT_FALSE(registry->goFunction(999, nullptr));
    EXPECT_EQ(registry->getFunctionMainWndByType(999), nullptr);
    EXPECT_FALSE(registry->bindEntry2Target(106, nullptr));
    EXPECT_FALSE(registry->bindEntry2Target(207, scene()));  // its entrance does not stand yet
    EXPECT_FALSE(registry->bindEntry2Target(109, scene()));  // not offered
}

TEST_F(FunctionMgrTest, TheLoadingRequestsReachTheServerInAscendingTypeOrderByteForByte) {
    pointAtServer();
    QX_FunctionMgr::getInstance()->onLoadingScene();
    ASSERT_TRUE(server.waitForFrames(18));
    // The ids look unsorted because the order is by the type of the sender and not by message id.
    // 13901 comes twice, once for each of two activities.
    EXPECT_EQ(server.frameIds(), (std::vector<unsigned short>{11013, 11964, 10132, 11007, 11913, 13207, 11101,
                                                              20103, 10201, 10518, 11301, 13421, 13412, 14101,
                                                              14020, 10217, 13901, 13901}));
    const std::vector<LoopbackGameServer::Frame> frames = server.frames();
    // Two bytes of total length, a zero byte, then the id with the high byte first: 5 bytes in
    // all, and 0x2B05 is 11013.
    EXPECT_EQ(frames[0].bytes, (Bytes{0x00, 0x05, 0x00, 0x2B, 0x05}));
    // Four bytes of payload bring the length to 9. They hold the activity id with the high byte
    // first: 0x000188F9 is 100601 and 0x000188FA in the next frame is 100602, the types 601 and
    // 602 plus 100000.
    EXPECT_EQ(frames[16].bytes, (Bytes{0x00, 0x09, 0x00, 0x36, 0x4D, 0x00, 0x01, 0x88, 0xF9}));
    EXPECT_EQ(frames[17].bytes, (Bytes{0x00, 0x09, 0x00, 0x36, 0x4D, 0x00, 0x01, 0x88, 0xFA}));
    for (size_t i = 0; i < 16; ++i) EXPECT_EQ(frames[i].bytes.size(), 5u) << frames[i].id;
}

TEST_F(FunctionMgrTest, ALevelUpShowsTheTipOfTheLowestTypeOnlyAndTheTipListHoldsAll) {
    QX_FunctionMgr* registry = QX_FunctionMgr::getInstance();
    EXPECT_FALSE(registry->onRoleLevelUp(4));
    ASSERT_TRUE(registry->onRoleLevelUp(5));  // 106 and 204 open at 5
    std::vector<QX_FunctionActivatedTip*> shown;
    for (kite::Node* child : scene()->children())
        if (auto* tip = dynamic_cast<QX_FunctionActivatedTip*>(child)) shown.push_back(tip);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->zOrder(), 4);
    EXPECT_EQ(shown[0]->getFunctionInterface()->getFunctionType(), 106);

    // The list keeps ascending type order and is not limited to the one tip on screen. With no tip
    // to give it is empty, not null: the count for level 7 is read without a check.
    kite::ObjectArray* tips = registry->getFunctionLevelUpTips(5);
    ASSERT_EQ(tips->count(), 2u);
    EXPECT_EQ(static_cast<QX_FunctionActivatedTip*>(tips->objectAtIndex(0))->getFunctionInterface()->getFunctionType(), 106);
    EXPECT_EQ(static_cast<QX_FunctionActivatedTip*>(tips->objectAtIndex(1))->getFunctionInterface()->getFunctionType(), 204);
    EXPECT_EQ(registry->getFunctionLevelUpTips(7)->count(), 0u);  // 201: empty layout name
}

TEST_F(FunctionMgrTest, ReplacingAnInterfaceFreesTheOldOneAndStoringTheSameKeepsIt) {
    QX_FunctionMgr* registry = QX_FunctionMgr::getInstance();
    NSGameFunction::CCFunctionInterface* standIn = nullptr;
    ASSERT_TRUE(registry->queryFunctionByType(106, &standIn));
    kite::WeakRef<NSGameFunction::CCFunctionInterface> old(standIn);
    const long before = kite::Object::liveCount();

    auto* replacement = new TestFunction(106, {}, nullptr);
    registry->insertFunction(106, replacement);
    EXPECT_FALSE(old.alive());
    EXPECT_EQ(kite::Object::liveCount(), before);  // one made, one freed

    kite::WeakRef<NSGameFunction::CCFunctionInterface> kept(replacement);
    // The pointer is already stored. Releasing the old entry before holding the new one would free
    // the very object being stored, as the registry has its only reference. The count of 1 below
    // also shows that storing it again added none.
    registry->insertFunction(106, replacement);
    ASSERT_TRUE(kept.alive());
    EXPECT_EQ(replacement->retainCount(), 1u);
    NSGameFunction::CCFunctionInterface* found = nullptr;
    ASSERT_TRUE(registry->queryFunctionByType(106, &found));
    EXPECT_EQ(found, replacement);

    registry->removeFunction(106);
    EXPECT_FALSE(kept.alive());
    EXPECT_FALSE(registry->queryFunctionByType(106, &found));
}

TEST_F(FunctionMgrTest, GoFunctionPutsHomeAndBigWorldIntoTheMainLayerAndOpensOthersByTheirClick) {
    QX_SceneMain* home = addHome();
    // Level 1 is enough for 301 but below the need level 3 of 208, so one run shows both the
    // direct way and the gated way.
    RoleLevel::set(1);
    QX_FunctionMgr* registry = QX_FunctionMgr::getInstance();
    auto* homeFunction = new TestFunction(301, {}, nullptr);
    homeFunction->makeWindow = [] { return QX_ResWindow::create(); };
    registry->insertFunction(301, homeFunction);
    auto* task = new TestFunction(208, {}, nullptr);
    task->makeWindow = [] { return QX_ResWindow::create(); };
    registry->insertFunction(208, task);

    ASSERT_TRUE(registry->goFunction(301, home));
    ASSERT_EQ(home->getMainHolder()->children().size(), 1u);
    EXPECT_EQ(homeFunction->windowsMade, 1);

    ASSERT_TRUE(registry->goFunction(208, home));  // through onEntryClicked: level 1 is below the need level 3
    // goFunction returned true although no window was made: for a type opened by its click the
    // result does not say that the gate let it through.
    EXPECT_EQ(task->windowsMade, 0);
    RoleLevel::set(3);
    ASSERT_TRUE(registry->goFunction(208, home));
    EXPECT_EQ(task->windowsMade, 1);
    EXPECT_EQ(home->getCurrentFunctionWnd(), home->getSubLayer());
    EXPECT_TRUE(home->getMainHolder()->children().empty());  // a feature window empties the main holder

    EXPECT_FALSE(registry->goFunction(305, home));  // the big world's stand-in builds no window
}

TEST_F(FunctionMgrTest, DestroyEndsTheSingletonsThatGoWithTheRegistry) {
    // Each one is created first; otherwise isAlive could be false from the start and the checks
    // after the destroy would prove nothing.
    QX_FunctionMgr::getInstance();
    QX_GlobelModalDlgMsgQueue::getInstance();
    QX_RechargeSystem::getInstance();
    QX_SynopsisConfig::getInstance();
    QX_SystemDataMgr::getInstance();
    QX_FunctionRule::getInstance();
    QX_AbsolvedConfigure::getInstance();
    QX_FunctionMgr::destroyInstance();
    EXPECT_FALSE(QX_FunctionMgr::isAlive());
    EXPECT_FALSE(QX_GlobelModalDlgMsgQueue::isAlive());
    EXPECT_FALSE(QX_RechargeSystem::isAlive());
    EXPECT_FALSE(QX_SynopsisConfig::isAlive());
    EXPECT_FALSE(QX_SystemDataMgr::isAlive());
    EXPECT_FALSE(QX_FunctionRule::isAlive());
    EXPECT_FALSE(QX_AbsolvedConfigure::isAlive());
}

// ---- The change of day

class DayChangeTest : public FeatureTest {
protected:
    // The zone belongs to the whole process, so a fixed one is set for the tests that follow.
    void TearDown() override {
        setZone("Asia/Shanghai");
        FeatureTest::TearDown();
    }
    static void setZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    // A fresh client whose server clock the loopback server set to `seconds` (reply 10014).
    void serverClockAt(unsigned int seconds) {
        // A new socket drops the server time of the case before. The fixture's pointer must be
        // renewed too, since it still points to the destroyed one.
        QX_ClientSocket::destroyInstance();
        socket = QX_ClientSocket::getInstance();
        // The answer is set up before the connection, because the heart-beat goes out as soon as
        // the link is up. The time is sent high byte first: 1699977596 goes out as 0x65 0x53 0x99
        // 0x7C.
        server.on(10013, Script().send(LoopbackGameServer::frame(
                             10014, {static_cast<unsigned char>(seconds >> 24), static_cast<unsigned char>(seconds >> 16),
                                     static_cast<unsigned char>(seconds >> 8), static_cast<unsigned char>(seconds)})));
        connect();  // the heart-beat goes out once the link is up
        // The registry's delay is set from the server clock when it is created, so create it only
        // after this has returned.
        ASSERT_TRUE(runFramesUntil([&] { return socket->getServerTime() == seconds; }));
    }
};

TEST_F(DayChangeTest, TheFirstDayChangeComesAtOnceOrFiveSecondsAfterTheLastSecondOfTheDay) {
    struct Case {
        unsigned int serverTime;
        float delay;  // 0: at once
    };
    const unsigned int kDayStart = 1699920000;  // 2023-11-14 00:00:00 UTC
    // Midnight at UTC+8 is 16:00 UTC, offset 57600, so D is 57599 minus the offset. Up to D = 5
    // the change comes at once; above it the delay is D + 5: offset 57593 gives D = 6 and 11
    // seconds, 57590 gives D = 9 and 14 seconds. Offset 72000 gives a negative D and so also comes
    // at once.
    const Case cases[] = {
        {kDayStart + 57596, 0.0f},   // 15:59:56, D = 3
        {kDayStart + 57594, 0.0f},   // D = 5
        {kDayStart + 57593, 11.0f},  // D = 6
        {kDayStart + 57590, 14.0f},  // D = 9
        {kDayStart + 72000, 0.0f},   // 20:00, past the end of the day at UTC+8
    };
    // The same delays must come out in both zones: the day is counted at UTC+8 whatever the zone
    // of the machine.
    for (const char* zone : {"Asia/Shanghai", "America/New_York"}) {
        setZone(zone);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(zone) + " at " + std::to_string(c.serverTime));
            serverClockAt(c.serverTime);
            // The count is static and goes on across registries, so only its difference is
            // compared.
            const int before = QX_FunctionMgr::dayPassedCount();
            QX_FunctionMgr* registry = QX_FunctionMgr::getInstance();
            EXPECT_FLOAT_EQ(registry->getDayChangeDelay(), c.delay);
            if (c.delay == 0.0f) {
                EXPECT_EQ(QX_FunctionMgr::dayPassedCount(), before + 1);
            } else {
                EXPECT_EQ(QX_FunctionMgr::dayPassedCount(), before);
                // For a delay of 11 this goes to 10.5 seconds, and the next advance to 11.5, so
                // the change is pinned to within half a second on either side.
                advance(c.delay - 0.5f, 0.25f);
                EXPECT_EQ(QX_FunctionMgr::dayPassedCount(), before);
                advance(1.0f, 0.25f);
                EXPECT_EQ(QX_FunctionMgr::dayPassedCount(), before + 1);
            }
            advance(30.0f, 1.0f);  // once only
            EXPECT_EQ(QX_FunctionMgr::dayPassedCount(), before + 1);
            QX_FunctionMgr::destroyInstance();
        }
    }
}

TEST_F(DayChangeTest, ARegistryDestroyedFirstNeverHearsOfTheDay) {
    serverClockAt(1699920000 + 57590);
    const int before = QX_FunctionMgr::dayPassedCount();
    QX_FunctionMgr::getInstance();
    QX_FunctionMgr::destroyInstance();
    // The delay for this clock is 14 seconds; 20 go well past it, so a timer left behind would
    // have fired.
    advance(20.0f, 0.25f);
    EXPECT_EQ(QX_FunctionMgr::dayPassedCount(), before);
}

}  // namespace
