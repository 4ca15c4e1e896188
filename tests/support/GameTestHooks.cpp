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

std::string GameTestHooks::sdkToken() { return QX_GVMgr::getInstance()->*privateMember(TokenOfGVMgr()); }

void GameTestHooks::destroyAppDelegate() {
    qxplatform::EntryState& state = qxplatform::entryState();
    delete state.delegate;
    state.delegate = nullptr;
    state.lastScene = nullptr;
    state.sceneChanges = 0;
}

}  // namespace qxtest
