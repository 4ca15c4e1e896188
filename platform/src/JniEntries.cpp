/*
 * Carries the calls of the Java side into the engine. The lifecycle functions act at once on the
 * director or the delegate, while the login, payment, loading and video callbacks are wrapped in
 * lambdas and queued through postMain. One EntryState holds what they share: nativeInit fills the
 * delegate that pause and resume act on, and nativeRender keeps the last scene and the change
 * count. nativeInit has to come first, since a callback with no director to take it is logged and
 * dropped.
 */
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

#include "AppDelegate.h"
#include "JniEntryState.h"
#include "QX_AppHooks.h"
#include "QX_GVMgr.h"
#include "QX_GameHooks.h"
#include "QX_GuardedText.h"
#include "QX_JniEntries.h"
#include "QX_Log.h"
#include "QX_VideoMgr.h"
#include "kite/base/StringObject.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/scene/View.h"
#include "kite/services/SettingsStore.h"

namespace qxplatform {

const char* const kPackagePath = "com/quenor/common/";

namespace {


// A null object gives an empty name, and a failed demangling falls back to the mangled one.
std::string className(const void* object, const std::type_info& type) {
    if (!object) return std::string();
    int status = 0;
    // With a null buffer the result is allocated by malloc, hence the copy into a std::string and
    // the free below; on failure it is null, which free accepts.
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    std::free(name);
    return out;
}

// The director exists from native init on; a callback before it is dropped
// (no scene could run it), and this thread never makes the director.
void postMain(std::function<void()> call) {
    // Found and posted under the director's own lock: a Java thread may race with its destruction.
    if (!kite::Director::postFromAnyThread(std::move(call))) QX_LOG("a Java callback before native init was dropped");
}

}  // namespace

EntryState& entryState() {
    static EntryState state;
    return state;
}

bool nativeInit(int width, int height) {
    kite::SettingsStore::getInstance()->setStringForKey("PACKEAGE", kPackagePath);
    kite::Director* director = kite::Director::getInstance();
    // Either sign of an earlier launch ends the call, after the setting above has been written
    // again.
    if (director->hasView() || entryState().delegate) return false;
    kite::View* view = kite::View::create(kite::Size(static_cast<float>(width), static_cast<float>(height)));
    // The core's application runs the game's part of launch through this hook.
    QX_AppHooks::setGameLaunchHook(&QX_GameHooks::launch);
    entryState().delegate = new AppDelegate(view);
    entryState().delegate->run();
    return true;
}

void nativeRender() {
    kite::Director* director = kite::Director::getInstance();
    director->step(director->frameInterval());
    const void* scene = director->runningScene();
    // Compared once per frame, after the step: two changes within one frame count as one, and a
    // change to no scene counts too.
    if (scene != entryState().lastScene) {
        entryState().lastScene = scene;
        ++entryState().sceneChanges;
    }
}

unsigned long long sceneChangeCount() { return entryState().sceneChanges; }

std::string runningSceneName() {
    kite::Director* director = kite::Director::existing();
    kite::Scene* scene = director ? director->runningScene() : nullptr;
    // typeid of the dereferenced scene names its derived class, not the base.
    return scene ? className(scene, typeid(*scene)) : std::string();
}

void nativeOnPause() {
    if (entryState().delegate) entryState().delegate->onEnterBackground();
}

void nativeOnResume() {
    if (entryState().delegate) entryState().delegate->onEnterForeground();
}

void onSdkLogin(const std::string& token) {
    QX_LOG("SDK login callback: a token of %u bytes, posted to the main thread", static_cast<unsigned>(token.size()));
    // The lambda owns a copy of the token, because the caller's string may be gone when a later
    // frame runs it.
    postMain([token] { QX_GVMgr::getInstance()->login(kite::StringObject::create(token)); });
}

void onPayFail() {
    postMain([] { QX_GVMgr::getInstance()->onBuyFail(); });
}

void onPayCancel() {
    postMain([] { QX_GVMgr::getInstance()->onBuyCancle(); });
}

void onGoLogout() {
    postMain([] { QX_GVMgr::getInstance()->goLogout(); });
}

void onRemoveLoading() {
    postMain([] { QX_GVMgr::getInstance()->removeLoading(); });
}

void onPlayVideo() {
    postMain([] { QX_VideoMgr::getInstance()->playVideo(); });
}

void onFinishVideo() {
    postMain([] { QX_VideoMgr::getInstance()->onFinishVideo(); });
}

void onCityName(const std::string& name) { NSDataExchange::g_LocationName.set(name); }

AppDelegate* appDelegate() { return entryState().delegate; }

}  // namespace qxplatform
