// The director: the running scene, the scene stack and the frame loop.
//
// Rules of the engine (the frame step):
//  Every step(dt) does, in this order:
//   1. the pending scene change, if one was asked for since the last step: the
//      outgoing scene's onExit (and onCleanup when it leaves the stack), then
//      the incoming scene's onEnter and onEnterFinished. The director lets go
//      of the outgoing scene through the autorelease pool, so it is released in
//      step 5 of this same step ("after the current frame").
//   2. the calls posted from any thread (post(), postToRunningScene()), in the
//      order they were posted, then the raised resume marks (ResumeMark.h).
//      Calls posted while these run wait for the next step.
//   3. the scheduler, with dt in ticks multiplied by the time scale.
//   4. the actions, with the same scaled dt.
//   5. the autorelease pool drain.
//  While the frame loop is stopped (stopLoop()), step() does nothing at all.
//  Schedules and actions made in steps 1 and 2 (enter hooks, posted calls)
//  are run by steps 3 and 4 of the same step; an action run from a scheduler
//  handler takes its first step in step 4 of the same step. A delta is turned
//  into ticks as kite/Ticks.h says, so 60 steps of 1/60 s are exactly 1 s.
//
// Scenes:
//  - runFirstScene() takes effect at once (the scene enters before it returns);
//    with a scene already running it acts as replaceScene().
//  - replaceScene(), pushScene(), popScene() and popToRootScene() change the
//    stack at once, and the running scene changes at step 1 of the next step.
//    Several changes before a step make one switch, to the top of the stack;
//    every scene that left the stack gets onCleanup and is released then.
//  - A pushed scene keeps the scene below alive (the stack retains it); the
//    covered scene gets onExit, and onEnter again when it is back on top (its
//    schedules and actions pause meanwhile, see Node.h). Popping the root scene
//    is refused with a log line.
//  - runningScene() is the scene that entered last; until a pending change is
//    applied it is still the outgoing one.
//  - Transitions (CrossFadeTransition.h): replaceScene() and pushScene() take a
//    wrapped scene; the stack and runningScene() get the wrapped scene, and the
//    wrapper is not kept. The swap is the usual step 1; the incoming scene's
//    onEnterFinished waits until the engine time since the swap (the swap's own
//    step included, scaled as actions are) reaches the duration, and comes just
//    after step 4 of that step. The change asked for last decides whether the
//    switch fades. setInstantTransitions(true) makes every transition instant.
//    A scene that stops running before its fade ends never gets the call.
//
// Threads: post(), postToRunningScene() and ResumeMark::raise() are safe from
// any thread once the director exists (make it on the main thread before other
// threads start); everything else belongs to the main thread. A thread that
// may race with destroyInstance() (a Java thread) posts through
// postFromAnyThread(), which finds the director and posts under one lock.
//
// Posted calls of the Java side: postToRunningScene() runs a call on the
// running scene as a one-shot call action in step 4 of the step that drained it;
// when no scene runs at that point the call is dropped (with a log line). The
// object form retains its argument from the post until the call ran or was
// dropped; from another thread, make the argument with `new` (not create())
// and release your own reference after posting.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "kite/actions/ActionManager.h"
#include "kite/base/Geometry.h"
#include "kite/base/Handler.h"
#include "kite/base/Object.h"
#include "kite/base/Ticks.h"
#include "kite/input/TouchDispatcher.h"
#include "kite/scene/Scheduler.h"
#include "kite/scene/View.h"

namespace kite {

class Scene;
class ResumeMark;

// Not a Singleton<T>: other threads read the director pointer (atomic, under a
// lock of its own), and destroyInstance() ends the scenes while the director can
// still be found, forgetting it only at the end, in an order the helper cannot keep.
class Director {
public:
    static Director* getInstance();
    // The director when one exists (never makes one).
    static Director* existing();
    static void destroyInstance();
    // From any thread: posts to the running scene when a director exists (false, nothing posted, when none).
    static bool postFromAnyThread(std::function<void()> call);
    // The most steps one advance() takes (an infinite or huge time is clamped to it).
    static constexpr long long kMaxAdvanceSteps = 100000;

    // ---- View and metrics
    void setView(View* view);  // retained
    View* view() const { return view_.get(); }
    bool hasView() const { return view_.get() != nullptr; }
    // The window size in points: the design size (0 x 0 without a view).
    Size winSize() const;
    Size visibleSize() const;
    Point visibleOrigin() const;
    // View <-> world (identity without a view).
    Point viewToWorld(const Point& viewPoint) const;
    Point worldToView(const Point& worldPoint) const;
    float contentScale() const { return 1.0f; }
    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds);
    void setShowStats(bool show) { showStats_ = show; }
    bool showsStats() const { return showStats_; }

    // ---- Scenes
    void runFirstScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    Scene* runningScene() const { return running_.get(); }
    size_t sceneCount() const { return stack_.size(); }
    bool hasPendingSceneChange() const;
    // Makes transitions instant (onEnterFinished in the swap's step).
    void setInstantTransitions(bool instant) { instantTransitions_ = instant; }
    bool instantTransitions() const { return instantTransitions_; }
    // Ends every scene now (exit and cleanup) and empties the stack.
    void endScenes();

    // ---- Frame loop
    void stopLoop() { loopRunning_ = false; }
    void startLoop() { loopRunning_ = true; }
    bool isLoopRunning() const { return loopRunning_; }
    // One frame of `dt` seconds (see the order above).
    void step(float dt);
    // Steps of `dt` (0: the frame interval) until `seconds` have passed; a last
    // shorter step makes up the rest.
    void advance(float seconds, float dt = 0.0f);
    // n steps of the frame interval.
    void runFrames(int n);
    // Frames stepped so far (stopped steps do not count).
    unsigned long long frameCount() const { return frames_; }
    // Engine time elapsed over all steps, in ticks (scaled by the time scale).
    Ticks elapsedTicks() const { return elapsed_; }

    // ---- Subsystems
    Scheduler* scheduler() const { return scheduler_.get(); }
    ActionManager* actionManager() const { return actions_.get(); }
    TouchDispatcher* touchDispatcher() const { return touch_.get(); }

    // ---- Cache purging: engine caches register a purger; purgeCaches() runs them all.
    int addPurger(std::function<void()> purger);
    void removePurger(int id);
    void purgeCaches();

    // ---- Calls from other threads
    void post(std::function<void()> call);
    void postToRunningScene(std::function<void()> call);
    void postToRunningScene(Object* target, ObjectHandler handler, Object* argument);
    size_t pendingPostCount() const;

    // ---- Resume marks (see ResumeMark.h)
    void addResumeMark(ResumeMark* mark);
    void removeResumeMark(ResumeMark* mark);
    // Identifies this director among those made since the start.
    unsigned long long generation() const { return generation_; }

private:
    Director();
    ~Director();
    void applySceneChange();
    void runPosted();
    void leaveStack(Scene* scene);
    // The scene a transition wraps (with its duration in ticks), or the scene itself.
    Scene* unwrapTransition(Scene* scene, Ticks* fade) const;
    void finishFade(Ticks ticks);

    RefPtr<View> view_;
    std::vector<RefPtr<Scene>> stack_;
    RefPtr<Scene> running_;
    std::vector<RefPtr<Scene>> leaving_;  // left the stack, cleanup pending
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actions_;
    std::unique_ptr<TouchDispatcher> touch_;
    FrameClock clock_;
    float frameInterval_ = 1.0f / 60.0f;
    bool showStats_ = false;
    bool loopRunning_ = true;
    bool changePending_ = false;
    bool instantTransitions_ = false;
    Ticks pendingFade_ = 0;       // the fade of the pending change
    WeakRef<Scene> fading_;       // the scene whose onEnterFinished waits
    Ticks fadeLeft_ = 0;
    unsigned long long frames_ = 0;
    Ticks elapsed_ = 0;
    unsigned long long generation_ = 0;

    struct Purger {
        int id;
        std::function<void()> fn;
    };
    std::vector<Purger> purgers_;
    int nextPurger_ = 1;

    mutable std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<ResumeMark*> marks_;
};

}  // namespace kite
