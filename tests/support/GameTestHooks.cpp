/*
 * Gives tests access to private state of the game's singletons and classes through one token
 * struct per member. Each explicit PrivateMember instantiation ties a token to a member's address,
 * and privateMember(token) hands that address back to the hook, which dereferences it or applies
 * it to a singleton. The hooks then read or overwrite the live objects in place, so a value set by
 * one test stays for the next until something resets it.
 */
#include "GameTestHooks.h"

#include "AppDelegate.h"
#include "JniEntryState.h"
#include "PrivateAccess.h"
#include "QX_GVMgr.h"
#include "QX_LayerRuningCool.h"
#include "QX_LayerWorld.h"
#include "QX_RoleData.h"
#include "QX_TrainerRoadLayerMain.h"
#include "QX_TutorialMgr.h"

namespace qxtest {

// The friend declaration makes privateMember findable by argument-dependent lookup from a token
// object, so each call passes a temporary token and the token's type alone selects the member. Two
// members of the same type therefore still need two tokens.
struct TokenOfGVMgr {
    typedef std::string QX_GVMgr::*type;
    friend type privateMember(TokenOfGVMgr);
};
// An explicit instantiation may name a private member, which ordinary code may not; this line is
// what lets the token reach it.
template struct PrivateMember<TokenOfGVMgr, &QX_GVMgr::token_>;

struct TokenOfBattlePlots {
    typedef std::map<int, QX_SynopsisConfig::PlotMaker> QX_SynopsisConfig::*type;
    friend type privateMember(TokenOfBattlePlots);
};
template struct PrivateMember<TokenOfBattlePlots, &QX_SynopsisConfig::battlePlots_>;

struct TokenOfStageStories {
    typedef std::map<std::pair<int, int>, std::vector<std::string>> QX_SynopsisConfig::*type;
    friend type privateMember(TokenOfStageStories);
};
template struct PrivateMember<TokenOfStageStories, &QX_SynopsisConfig::stageStories_>;

// An id already present has its maker replaced, since the map entry is assigned and not inserted.
void GameTestHooks::addBattlePlot(int id, QX_SynopsisConfig::PlotMaker maker) {
    (QX_SynopsisConfig::getInstance()->*privateMember(TokenOfBattlePlots()))[id] = std::move(maker);
}

// The key is the pair of stage and condition, so one stage can hold separate lines for several
// conditions; the same pair again replaces its lines.
void GameTestHooks::addStageStory(int dungeonId, int condition, std::vector<std::string> lines) {
    (QX_SynopsisConfig::getInstance()->*privateMember(TokenOfStageStories()))[std::make_pair(dungeonId, condition)] =
        std::move(lines);
}

// The member is static, so its address is a plain int* and the hook needs no object. Members of an
// instance use the "Class::*" form instead.
struct LastExtIdOfRoad {
    typedef int* type;
    friend type privateMember(LastExtIdOfRoad);
};
template struct PrivateMember<LastExtIdOfRoad, &QX_TrainerRoadLayerMain::lastExtId_>;

struct OffsetOfWorld {
    typedef float* type;
    friend type privateMember(OffsetOfWorld);
};
template struct PrivateMember<OffsetOfWorld, &QX_LayerWorld::lastOffset_>;

struct LevelOfWorld {
    typedef int* type;
    friend type privateMember(LevelOfWorld);
};
template struct PrivateMember<LevelOfWorld, &QX_LayerWorld::seenLevel_>;

struct FunctionOfTutorial {
    typedef int QX_TutorialMgr::*type;
    friend type privateMember(FunctionOfTutorial);
};
template struct PrivateMember<FunctionOfTutorial, &QX_TutorialMgr::funId_>;

// Works with no road or world layer alive, as all three values are static members.
void GameTestHooks::resetRunWideValues() {
    *privateMember(LastExtIdOfRoad()) = -1;
    *privateMember(OffsetOfWorld()) = QX_LayerWorld::kStartOffset;
    *privateMember(LevelOfWorld()) = -1;
}

void GameTestHooks::setTutorialFunction(int type) {
    QX_TutorialMgr::getInstance()->*privateMember(FunctionOfTutorial()) = type;
}

struct TokenOfRunnerJumpTime {
    typedef unsigned int* type;
    friend type privateMember(TokenOfRunnerJumpTime);
};
template struct PrivateMember<TokenOfRunnerJumpTime, &QX_LayerRuningCool::s_lastJumpTime>;

struct TokenOfAdventureTimes {
    typedef unsigned char QX_RoleData::*type;
    friend type privateMember(TokenOfAdventureTimes);
};
template struct PrivateMember<TokenOfAdventureTimes, &QX_RoleData::m_DiscoveryTimes>;

struct TokenOfPreAdventureTimes {
    typedef unsigned char QX_RoleData::*type;
    friend type privateMember(TokenOfPreAdventureTimes);
};
template struct PrivateMember<TokenOfPreAdventureTimes, &QX_RoleData::m_PreDisTimes>;

void GameTestHooks::resetRunnerJumpTime() { *privateMember(TokenOfRunnerJumpTime()) = 0; }

unsigned int GameTestHooks::runnerJumpTime() { return *privateMember(TokenOfRunnerJumpTime()); }

void GameTestHooks::setAdventureTimes(unsigned char times) {
    QX_RoleData* role = QX_RoleData::getInstance();
    // The current value must be copied before it is overwritten: going from 3 to 5 leaves 3 as the
    // previous value and 5 as the current one.
    role->*privateMember(TokenOfPreAdventureTimes()) = role->*privateMember(TokenOfAdventureTimes());
    role->*privateMember(TokenOfAdventureTimes()) = times;
}

std::string GameTestHooks::sdkToken() { return QX_GVMgr::getInstance()->*privateMember(TokenOfGVMgr()); }

// Deleting a null delegate does nothing, so a second call is harmless. The pointer is cleared
// because the entry state outlives the delegate.
void GameTestHooks::destroyAppDelegate() {
    qxplatform::EntryState& state = qxplatform::entryState();
    delete state.delegate;
    state.delegate = nullptr;
    state.lastScene = nullptr;
    state.sceneChanges = 0;
}

}  // namespace qxtest
