/*
 * Keeps the scene stack and drives a frame at a time through step(). replaceScene(), pushScene()
 * and the pops edit stack_ and leaving_ and raise changePending_; applySceneChange() later turns
 * that into exit, cleanup and enter hooks. Calls from other threads land in posted_ under
 * postMutex_, and runPosted() drains them on the main thread. Hooks and posted calls run with no
 * lock held. destroyInstance() ends the scenes while the director can still be found, then clears
 * the pointer, then deletes.
 */
#include "kite/scene/Director.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <utility>

#include "kite/actions/CallAction.h"
#include "kite/actions/CallObjectAction.h"
#include "kite/base/Log.h"
#include "kite/base/MainThread.h"
#include "kite/base/Singletons.h"
#include "kite/scene/CrossFadeTransition.h"
#include "kite/scene/ResumeMark.h"
#include "kite/scene/Scene.h"

namespace kite {

namespace {
// Read by other threads (postFromAnyThread): atomic, and cleared under g_lifeMutex before the director goes.
std::atomic<Director*> g_director{nullptr};
std::mutex g_lifeMutex;
// Not reset by destroyInstance(), so a director made later gets a new number even when it lands at
// the same address.
unsigned long long g_generation = 0;
}  // namespace

Director* Director::getInstance() {
    Director* d = g_director.load(std::memory_order_acquire);
    if (!d) {
        d = new Director();
        d->generation_ = ++g_generation;
        {
            std::lock_guard<std::mutex> lock(g_lifeMutex);
            g_director.store(d, std::memory_order_release);
        }
        Singletons::registerReset("kite.Director", [] { Director::destroyInstance(); });
        // Services below the scene layer reach the frame step through this poster.
        MainThread::setPoster([](std::function<void()> call) {
            std::lock_guard<std::mutex> lock(g_lifeMutex);
            if (Director* live = g_director.load(std::memory_order_acquire)) live->post(std::move(call));
        });
    }
    return d;
}

Director* Director::existing() { return g_director.load(std::memory_order_acquire); }

bool Director::postFromAnyThread(std::function<void()> call) {
    if (!call) return false;
    std::lock_guard<std::mutex> lock(g_lifeMutex);
    Director* d = g_director.load(std::memory_order_acquire);
    if (!d) return false;
    // Takes postMutex_ while g_lifeMutex is held, so code that holds postMutex_ must not ask for
    // g_lifeMutex, or two threads could deadlock.
    d->postToRunningScene(std::move(call));
    return true;
}

void Director::destroyInstance() {
    Director* d = g_director.load(std::memory_order_acquire);
    if (!d) return;
    MainThread::removePoster();
    d->endScenes();
    d->touch_->removeAll();
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard<std::mutex> lock(d->postMutex_);
        // Swapped out under the lock but destroyed after it: the destructor of a captured object
        // may post again, and postMutex_ is not recursive.
        posted.swap(d->posted_);
    }
    posted.clear();  // lets go of the arguments of calls that never ran
    d->purgers_.clear();
    d->marks_.clear();
    // From here on nodes that die find no director and leave the subsystems alone,
    // and other threads post nothing more (they hold g_lifeMutex while they post).
    {
        std::lock_guard<std::mutex> lock(g_lifeMutex);
        g_director.store(nullptr, std::memory_order_release);
    }
    // With the pointer already null, nodes released by the members' destructors skip the scheduler
    // and the action manager, which are being torn down too.
    delete d;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actions_(std::make_unique<ActionManager>()),
      touch_(std::make_unique<TouchDispatcher>()) {}

Director::~Director() = default;

// ---- View and metrics

void Director::setView(View* view) { view_ = view; }

Size Director::winSize() const { return view_ ? view_->designSize() : Size(); }

Size Director::visibleSize() const { return view_ ? view_->visibleSize() : Size(); }

Point Director::visibleOrigin() const { return view_ ? view_->visibleOrigin() : Point(); }

Point Director::viewToWorld(const Point& p) const { return view_ ? view_->viewToWorld(p) : p; }

Point Director::worldToView(const Point& p) const { return view_ ? view_->worldToView(p) : p; }

void Director::setFrameInterval(float seconds) {
    if (seconds > 0)
        frameInterval_ = seconds;
    else
        log("Director: frame interval %f refused", static_cast<double>(seconds));
}

// ---- Scenes

Scene* Director::unwrapTransition(Scene* scene, Ticks* fade) const {
    *fade = 0;
    auto* transition = dynamic_cast<CrossFadeTransition*>(scene);
    if (!transition) return scene;
    if (!instantTransitions_) *fade = secondsToTicks(transition->duration());
    return transition->inScene();
}

void Director::runFirstScene(Scene* wrapped) {
    if (!stack_.empty() && wrapped) {
        log("Director: a scene is already running; the new scene replaces it");
        replaceScene(wrapped);
        return;
    }
    Ticks fade = 0;
    Scene* scene = unwrapTransition(wrapped, &fade);  // the first scene enters at once
    if (!scene) {
        log("Director: runFirstScene with a null scene is ignored");
        return;
    }
    if (!stack_.empty()) {
        log("Director: a scene is already running; the new scene replaces it");
        replaceScene(scene);
        return;
    }
    stack_.emplace_back(scene);
    running_ = scene;
    changePending_ = false;
    scene->onEnter();
    scene->onEnterFinished();
}

// Takes a reference of its own, so it must run before the stack entry is overwritten or popped,
// which could drop the last one.
void Director::leaveStack(Scene* scene) { leaving_.emplace_back(scene); }

void Director::replaceScene(Scene* scene) {
    Ticks fade = 0;
    scene = unwrapTransition(scene, &fade);
    if (!scene) {
        log("Director: replaceScene with a null scene is ignored");
        return;
    }
    // The latest change sets the fade: replaceScene() with a 0.5 s wrapper and then a plain
    // pushScene() leave 0, so the switch is instant.
    pendingFade_ = fade;
    if (stack_.empty()) {
        stack_.emplace_back(scene);
    } else {
        leaveStack(stack_.back().get());
        stack_.back() = scene;
    }
    changePending_ = true;
}

void Director::pushScene(Scene* scene) {
    Ticks fade = 0;
    scene = unwrapTransition(scene, &fade);
    if (!scene) {
        log("Director: pushScene with a null scene is ignored");
        return;
    }
    pendingFade_ = fade;
    stack_.emplace_back(scene);
    changePending_ = true;
}

void Director::popScene() {
    if (stack_.size() <= 1) {
        log("Director: popScene with only the root scene is refused");
        return;
    }
    leaveStack(stack_.back().get());
    stack_.pop_back();
    pendingFade_ = 0;
    changePending_ = true;
}

void Director::popToRootScene() {
    if (stack_.size() <= 1) return;
    while (stack_.size() > 1) {
        leaveStack(stack_.back().get());
        stack_.pop_back();
    }
    pendingFade_ = 0;
    changePending_ = true;
}

bool Director::hasPendingSceneChange() const { return changePending_; }

void Director::endScenes() {
    // running_ is emptied before the exit hook, so runningScene() is null while it runs; the local
    // reference keeps the scene alive.
    RefPtr<Scene> run = std::move(running_);
    running_.reset();
    if (run) run->exitOnce();
    std::vector<RefPtr<Scene>> all;
    for (auto& s : stack_) all.push_back(s);
    for (auto& s : leaving_) all.push_back(s);
    std::vector<Scene*> done;
    for (auto& s : all) {
        // A scene popped and pushed again before a step can be in both lists; it still gets
        // onCleanup once.
        if (std::find(done.begin(), done.end(), s.get()) != done.end()) continue;
        done.push_back(s.get());
        s->onCleanup();
    }
    stack_.clear();
    leaving_.clear();
    changePending_ = false;
    pendingFade_ = 0;
    fading_.reset();
}

void Director::applySceneChange() {
    if (!changePending_) return;
    // Lowered first, with leaving_ swapped out below, so that a stack change made by a hook is
    // kept for the next step.
    changePending_ = false;
    Scene* next = stack_.empty() ? nullptr : stack_.back().get();
    RefPtr<Scene> outgoing = running_;
    std::vector<RefPtr<Scene>> leaving;
    leaving.swap(leaving_);
    // Pushing B over A and popping it before the step leaves A on top: nothing exits or enters,
    // but B, which never entered, still gets onCleanup.
    const bool switching = next != outgoing.get();
    if (switching && outgoing) outgoing->exitOnce();
    std::vector<Scene*> gone;
    for (auto& s : leaving) {
        Scene* p = s.get();
        bool back = std::any_of(stack_.begin(), stack_.end(), [p](const RefPtr<Scene>& k) { return k.get() == p; });
        if (back || std::find(gone.begin(), gone.end(), p) != gone.end()) continue;
        gone.push_back(p);
        p->onCleanup();
        // Released by this step's pool drain, after the rest of the frame.
        p->retain();
        p->autorelease();
    }
    const Ticks fade = pendingFade_;
    pendingFade_ = 0;
    if (switching) {
        fading_.reset();
        running_ = next;
        if (next) {
            next->onEnter();
            if (fade > 0 && running_.get() == next) {
                fading_ = next;
                fadeLeft_ = fade;
            } else {
                next->onEnterFinished();
            }
        }
    }
}

void Director::finishFade(Ticks ticks) {
    if (!fading_.get()) return;
    // A fade of 100 ticks at 40 ticks a step goes 60, 20, -20, so the hook comes in the third
    // step, counting the one with the swap.
    fadeLeft_ -= ticks;
    if (fadeLeft_ > 0) return;
    Scene* scene = fading_.get();
    // Cleared before the hook, which may itself change scenes. The test below skips a scene that
    // was replaced or has exited meanwhile.
    fading_.reset();
    if (scene == running_.get() && scene->isRunning()) scene->onEnterFinished();
}

// ---- Frame loop

void Director::step(float dt) {
    if (!loopRunning_) return;
    ++frames_;
    // 1. the pending scene change
    applySceneChange();
    // 2. posted calls, then resume marks
    runPosted();
    // 3. the scheduler and 4. the actions, with the scaled delta
    const double scaled = static_cast<double>(dt) * static_cast<double>(scheduler_->timeScale());
    // The time scale is read after the posted calls, so a call that changes it affects this very
    // step. The same tick count goes to the scheduler, the actions and the fade, which keeps them
    // together.
    const Ticks ticks = clock_.advance(scaled);
    elapsed_ += ticks;
    scheduler_->tick(ticks);
    actions_->tick(ticks);
    // the end of a transition
    finishFade(ticks);
    // 5. the pool
    AutoreleasePool::drain();
}

void Director::advance(float seconds, float dt) {
    if (!(dt > 0) || !std::isfinite(dt)) dt = frameInterval_;
    if (!(seconds > 0)) return;
    // The 1e-4 absorbs float error: 1 s over a float 1/60 is about 59.999997, which floor alone
    // would make 59 steps and a remainder. With it there are 60, the rest comes out slightly
    // negative, and no extra step follows.
    double n = std::floor(static_cast<double>(seconds) / dt + 1e-4);
    // An infinite or huge time would overflow the step count: clamp it (and drop the rest).
    if (!(n <= double(kMaxAdvanceSteps))) {
        log("Director: advance by %g s clamped to %lld steps", static_cast<double>(seconds), kMaxAdvanceSteps);
        for (long long i = 0; i < kMaxAdvanceSteps; ++i) step(dt);
        return;
    }
    const long long steps = static_cast<long long>(n);
    for (long long i = 0; i < steps; ++i) step(dt);
    const double rest = static_cast<double>(seconds) - n * dt;
    // 0.05 s with a dt of 0.02 takes two full steps and one of about 0.01 s; a rest of a
    // microsecond or less counts as rounding.
    if (rest > 1e-6) step(static_cast<float>(rest));
}

void Director::runFrames(int n) {
    for (int i = 0; i < n; ++i) step(frameInterval_);
}

// ---- Purgers

int Director::addPurger(std::function<void()> purger) {
    if (!purger) return 0;
    int id = nextPurger_++;
    purgers_.push_back(Purger{id, std::move(purger)});
    return id;
}

void Director::removePurger(int id) {
    purgers_.erase(std::remove_if(purgers_.begin(), purgers_.end(), [id](const Purger& p) { return p.id == id; }),
                   purgers_.end());
}

void Director::purgeCaches() {
    // Runs from a copy, since a purger may add or remove purgers; one removed during the round is
    // still called in it.
    std::vector<Purger> copy = purgers_;
    for (auto& p : copy) p.fn();
}

// ---- Posted calls

void Director::post(std::function<void()> call) {
    if (!call) return;
    std::lock_guard<std::mutex> lock(postMutex_);
    posted_.push_back(std::move(call));
}

void Director::postToRunningScene(std::function<void()> call) {
    if (!call) return;
    // The scene is looked up when the call is drained, not when it is posted. The scene change
    // comes earlier in the step, so a call posted before the switch runs on the incoming scene.
    post([call = std::move(call)]() {
        Director* d = Director::existing();
        Scene* scene = d ? d->runningScene() : nullptr;
        if (!scene) {
            log("Director: a posted call was dropped: no scene is running");
            return;
        }
        scene->runAction(CallAction::create(call));
    });
}

void Director::postToRunningScene(Object* target, ObjectHandler handler, Object* argument) {
    if (!target || !handler) return;
    RefPtr<Object> arg(argument);  // held from the post until the call ran or was dropped
    const WeakRef<Object> weak(target);  // a target that dies meanwhile is skipped
    // The target is held weakly and tested when the call is drained. The captured arg keeps the
    // argument's reference inside the queued function, so discarding the queue lets go of it too.
    post([weak, handler, arg]() {
        Object* target = weak.get();
        if (!target) {
            log("Director: a posted call was dropped: its target is gone");
            return;
        }
        Director* d = Director::existing();
        Scene* scene = d ? d->runningScene() : nullptr;
        if (!scene) {
            log("Director: a posted call was dropped: no scene is running");
            return;
        }
        scene->runAction(CallObjectAction::create(target, handler, arg.get()));
    });
}

size_t Director::pendingPostCount() const {
    std::lock_guard<std::mutex> lock(postMutex_);
    return posted_.size();
}

void Director::runPosted() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        // Taking the whole batch leaves posted_ empty and the lock free while the calls run: one
        // that posts again does not deadlock, and its new entry waits a step.
        batch.swap(posted_);
    }
    for (auto& call : batch) call();
    batch.clear();
    for (size_t i = 0; i < marks_.size(); ++i) {
        ResumeMark* m = marks_[i];
        if (m->take()) scheduler_->resumeTarget(m->target());
    }
}

// ---- Resume marks

void Director::addResumeMark(ResumeMark* mark) {
    // The list holds raw pointers and owns nothing: a mark has to be removed before it dies, or
    // runPosted() would read freed memory. Adding the same mark twice keeps one entry.
    if (mark && std::find(marks_.begin(), marks_.end(), mark) == marks_.end()) marks_.push_back(mark);
}

void Director::removeResumeMark(ResumeMark* mark) {
    marks_.erase(std::remove(marks_.begin(), marks_.end(), mark), marks_.end());
}

}  // namespace kite
