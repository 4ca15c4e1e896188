#include "GameTestHooks.h"

#include "AppDelegate.h"
#include "JniEntryState.h"
#include "PrivateAccess.h"
#include "QX_GVMgr.h"

namespace qxtest {

struct TokenOfGVMgr {
    typedef std::string QX_GVMgr::*type;
    friend type privateMember(TokenOfGVMgr);
};
template struct PrivateMember<TokenOfGVMgr, &QX_GVMgr::token_>;

struct TokenOfBattlePlots {
    typedef std::map<int, QX_SynopsisConfig::PlotMaker> QX_SynopsisConfig::*type;
    friend type privateMember(TokenOfBattlePlots);
};
template struct PrivateMember<TokenOfBattlePlots, &QX_SynopsisConfig::battlePlots_>;

void GameTestHooks::addBattlePlot(int id, QX_SynopsisConfig::PlotMaker maker) {
    (QX_SynopsisConfig::getInstance()->*privateMember(TokenOfBattlePlots()))[id] = std::move(maker);
}

std::string GameTestHooks::sdkToken() { return QX_GVMgr::getInstance()->*privateMember(TokenOfGVMgr()); }

void GameTestHooks::destroyAppDelegate() {
    qxplatform::EntryState& state = qxplatform::entryState();
    delete state.delegate;
    state.delegate = nullptr;
    state.lastScene = nullptr;
    state.sceneChanges = 0;
}

}  // namespace qxtest
