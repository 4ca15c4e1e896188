// Folder ui/feature: the feature framework (interfaces, feature windows and the kinds of entrance), its table and registry, unlock tips and popup queues.
//
// One feature of the game, kept by the feature registry (QX_FunctionMgr) under
// its fixed function type id.
//
// The interface builds the feature's entrance node and function window, applies
// the level gate that config/functions.xml sets for its type, offers an unlock
// tip when the player reaches that level, receives its socket replies as
// (message id, buffer) pairs and hears of the change of day.
//
// A concrete interface names its reply ids once, in a QX_ReplyRegistration
// member with onMsgRecv as handler, and starts it when it is built; the member
// unregisters with the interface, and the socket client holds the interface
// weakly, so no queued reply reaches a freed interface.
//
// The static home helpers reach the home layer (the running scene's child with
// tag 101, which implements QX_HomeLayer); outside the home scene they do
// nothing and return null or false.
//
// The tutorial step and the player's level of the level gate come through the
// base's hooks (QX_BaseHooks::tutorialGuide, QX_BaseHooks::roleLevel).
#pragma once

#include "CCFunctionDataSource.h"
#include "kite/base/Object.h"

class QX_FunctionActivatedTip;
class QX_ResWindow;
class QX_HomeLayer;

namespace NSGameFunction {

class CCFunctionWnd;

class CCFunctionInterface : public kite::Object, public CCFunctionDataSource {
public:
    CCFunctionInterface() = default;
    ~CCFunctionInterface() override = default;

    // A new autoreleased entrance node bound to this interface, or null.
    virtual CCFunctionWnd* createEntryDialog() = 0;
    // A new autoreleased function window, or null.
    virtual QX_ResWindow* createFunctionDialog() = 0;
    // Whether the feature is offered at all.
    virtual bool allowShow() = 0;
    virtual int getFunctionType() { return 0; }
    // Opens the feature: tutorial step, level gate ("训练师, 该功能将在%d级开放"),
    // then the function window as the home scene's sub layer.
    virtual void onEntryClicked(kite::Object* sender);
    // Shows the unlock tip of `level` on the running scene (z 4); true when one was shown.
    virtual bool onRoleLevelUp(int level);
    virtual void onEnterThisFunction(kite::Object* sender);
    // Back to the home window.
    virtual void onCloseMainDialog(kite::Object* sender);
    void onMsgRecv(kite::Object* node, SocketResponse* response) override;
    // A new unlock tip for exactly the need level of the type, or null.
    virtual QX_FunctionActivatedTip* createFunctionTipsByLevel(int level);
    virtual void onDayPassed() {}
    // getFunctionType() + 100000; the activity hub matches its buttons by it.
    virtual int getActivityID() { return getFunctionType() + 100000; }

    // ---- Home helpers
    static bool replaceMainSceneLayer(QX_ResWindow* window);
    static bool replaceMainSceneSubLayer(QX_ResWindow* window);
    static bool goFunctionHome();
    static QX_ResWindow* getCurrentFunctionWnd();
    // Purges unused sprite frames, then unused textures.
    static void removeUnusedResource();
    // The home layer of the running scene, or null.
    static QX_HomeLayer* getHomeLayer();
    // The registry's interface of a type, or null (no registry, no such type).
    static CCFunctionInterface* registered(int type);

    static constexpr int kTipZ = 4;
    static constexpr const char* kLockedText = "训练师, 该功能将在%d级开放";

protected:
    // The level gate and the opening of onEntryClicked without its tutorial
    // step: below the type's need level a toast of `lockedText` (one %d, the
    // level), else the function window as the home scene's sub layer.
    void openPastLevelGate(const char* lockedText);
};

}  // namespace NSGameFunction
