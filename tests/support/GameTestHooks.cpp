#include "GameTestHooks.h"

#include "AppDelegate.h"
#include "JniEntryState.h"
#include "QX_GVMgr.h"

namespace qxtest {

std::string GameTestHooks::sdkToken() { return QX_GVMgr::getInstance()->token_; }

void GameTestHooks::destroyAppDelegate() {
    qxplatform::EntryState& state = qxplatform::entryState();
    delete state.delegate;
    state.delegate = nullptr;
    state.lastScene = nullptr;
    state.sceneChanges = 0;
}

}  // namespace qxtest
