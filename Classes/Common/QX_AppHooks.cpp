/*
 * Keeps one table of callbacks that the game installs and the core calls, with a fallback for each
 * empty slot. Setters move a callback into the table and the calling methods look it up afresh, so
 * a hook installed late takes effect at the next call. An empty std::function throws when called,
 * which is why each call is guarded by a test. Nothing here takes a lock, so setting and calling
 * belong on one thread.
 */
#include "QX_AppHooks.h"

#include "QX_Log.h"
#include "kite/base/Singletons.h"
#include "kite/scene/Scene.h"

namespace {

// A fresh Hooks is the default state: its functions are empty and its list has no parts.
// resetHooks relies on this, so a new field must mean its default when empty.
struct Hooks {
    QX_AppHooks::SceneFactory gameLoginScene;
    QX_AppHooks::SceneFactory loginScene;
    QX_AppHooks::VoidHook teardown;
    QX_AppHooks::RoleHook role;
    QX_AppHooks::ServerHook server;
    QX_AppHooks::PayListHook payList;
    QX_AppHooks::MealHook meal;
    QX_AppHooks::VoidHook gameLaunch;
    QX_AppHooks::VoidHook backgroundSave;
    QX_AppHooks::ToastHook toast;
    QX_AppHooks::ConfirmBoxHook confirmBox;
    QX_AppHooks::VoidHook removeMessages;
    QX_AppHooks::FlagHook tutorialOver;
    QX_AppHooks::VoidHook tutorialStep;
    std::vector<std::pair<std::string, QX_AppHooks::VoidHook>> teardownParts;
};

// Made on first use, so a hook can be set whatever the initialisation order of other statics, and
// never deleted, so it can still be reached while the program exits. The reset is registered once,
// together with the table; resetHooks replaces only the contents.
Hooks& hooks() {
    static Hooks* h = [] {
        kite::Singletons::registerReset("QX_AppHooks", [] { QX_AppHooks::resetHooks(); });
        return new Hooks();
    }();
    return *h;
}

}  // namespace

void QX_AppHooks::setGameLoginScene(SceneFactory f) { hooks().gameLoginScene = std::move(f); }
void QX_AppHooks::setLoginSceneFactory(SceneFactory f) { hooks().loginScene = std::move(f); }
void QX_AppHooks::setSessionTeardownHook(VoidHook f) { hooks().teardown = std::move(f); }
// Matching by name lets a part be added each time its data is made without running twice. A
// replaced part keeps its place: after "a", "b" and a new "a", the new "a" runs first, then "b".
void QX_AppHooks::addSessionTeardownPart(const std::string& name, VoidHook f) {
    for (auto& part : hooks().teardownParts) {
        if (part.first == name) {
            part.second = std::move(f);
            return;
        }
    }
    hooks().teardownParts.emplace_back(name, std::move(f));
}
void QX_AppHooks::setRoleFactsHook(RoleHook f) { hooks().role = std::move(f); }
void QX_AppHooks::setServerFactsHook(ServerHook f) { hooks().server = std::move(f); }
void QX_AppHooks::setPayListHook(PayListHook f) { hooks().payList = std::move(f); }
void QX_AppHooks::setMealEnergyHook(MealHook f) { hooks().meal = std::move(f); }
void QX_AppHooks::setGameLaunchHook(VoidHook f) { hooks().gameLaunch = std::move(f); }
void QX_AppHooks::setBackgroundSaveHook(VoidHook f) { hooks().backgroundSave = std::move(f); }
void QX_AppHooks::setToastHook(ToastHook f) { hooks().toast = std::move(f); }
void QX_AppHooks::setConfirmBoxHook(ConfirmBoxHook f) { hooks().confirmBox = std::move(f); }
void QX_AppHooks::setRemoveMessagesHook(VoidHook f) { hooks().removeMessages = std::move(f); }
void QX_AppHooks::setTutorialOverHook(FlagHook f) { hooks().tutorialOver = std::move(f); }
void QX_AppHooks::setTutorialStepHook(VoidHook f) { hooks().tutorialStep = std::move(f); }

// Drops the session teardown parts as well, without running them.
void QX_AppHooks::resetHooks() { hooks() = Hooks(); }

kite::Scene* QX_AppHooks::makeLoginScene() {
    // A factory that returns null ends in the same empty scene as having no factory, but only the
    // second case is logged.
    const SceneFactory& make = hooks().loginScene ? hooks().loginScene : hooks().gameLoginScene;
    if (!make) QX_LOG("QX_AppHooks: no login scene was registered; an empty scene stands in");
    kite::Scene* scene = make ? make() : nullptr;
    return scene ? scene : kite::Scene::create();
}

void QX_AppHooks::destroySessionData() {
    if (hooks().teardown) hooks().teardown();
    // A copy: a part may add parts while it runs.
    std::vector<std::pair<std::string, VoidHook>> parts = hooks().teardownParts;
    // Adding to the live list could move its elements under the loop. Parts added by the teardown
    // hook are already in the copy and run now; those added by another part wait for the next
    // call.
    for (auto& part : parts)
        if (part.second) part.second();
}

QX_AppHooks::RoleFacts QX_AppHooks::roleFacts() { return hooks().role ? hooks().role() : RoleFacts(); }

QX_AppHooks::ServerFacts QX_AppHooks::serverFacts() { return hooks().server ? hooks().server() : ServerFacts(); }

std::vector<QX_AppHooks::PayEntry> QX_AppHooks::payList() {
    return hooks().payList ? hooks().payList() : std::vector<PayEntry>();
}

// Without a hook startSecondOfDay stays as it was, so a caller may use it only after true.
bool QX_AppHooks::mealEnergyStart(int index, int& startSecondOfDay) {
    return hooks().meal ? hooks().meal(index, startSecondOfDay) : false;
}


void QX_AppHooks::launchGame() {
    if (hooks().gameLaunch) hooks().gameLaunch();
}

void QX_AppHooks::saveOnBackground() {
    if (hooks().backgroundSave) hooks().backgroundSave();
}

void QX_AppHooks::showToast(const std::string& text) {
    if (hooks().toast) hooks().toast(text);
    else QX_LOG("QX_AppHooks: no message boxes were registered; the toast \"%s\" is not shown", text.c_str());
}

kite::Node* QX_AppHooks::showConfirmBox(const std::string& title, const std::string& text, const std::string& caption,
                                        kite::Object* target, kite::ObjectHandler handler) {
    // With no service the handler is never called, so a caller that waits for the button has to
    // check for null.
    if (hooks().confirmBox) return hooks().confirmBox(title, text, caption, target, handler);
    QX_LOG("QX_AppHooks: no message boxes were registered; the box \"%s\" is not shown", text.c_str());
    return nullptr;
}

void QX_AppHooks::removeAllMessages() {
    if (hooks().removeMessages) hooks().removeMessages();
}

// The fallback is true, unlike mealEnergyStart's false, so that code waiting for the tutorial's
// end is not held up when none is connected.
bool QX_AppHooks::isTutorialOver() { return hooks().tutorialOver ? hooks().tutorialOver() : true; }

void QX_AppHooks::completeTutorialStep() {
    if (hooks().tutorialStep) hooks().tutorialStep();
}
