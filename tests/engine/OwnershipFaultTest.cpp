// The ownership rule and the faults it closes: weak handles that read null from
// the start of the destruction, tree changes that keep their node alive, weak
// handler targets that are skipped once dead, a touch claim that survives a
// re-registration, the clamp of advance(), a call action's rerun, files synced
// before their rename, click sounds that do not depend on creation order, and
// posts from other threads that race with the director's end.
#include <atomic>
#include <cmath>
#include <dlfcn.h>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "TempDirs.h"
#include "kite/actions/CallAction.h"
#include "kite/actions/CallNodeAction.h"
#include "kite/actions/CallObjectAction.h"
#include "kite/input/TouchDispatcher.h"
#include "kite/layout/TimelineManager.h"
#include "kite/scene/Layer.h"
#include "kite/scene/Node.h"
#include "kite/services/FileSystem.h"
#include "kite/services/NotificationCenter.h"
#include "kite/ui/ClickSoundDelegate.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/MenuItem.h"

namespace {

// Atomic because a sync may come from any thread. Tests compare two readings, since the total also
// contains the syncs of earlier tests.
std::atomic<int> g_fsyncs{0};

}  // namespace

// Counts the syncs of the process and passes them on (the engine links the libc's through this one).
extern "C" int fsync(int fd) {
    using Fn = int (*)(int);
    // RTLD_NEXT finds the next definition after this one in the lookup order; a plain lookup by
    // name could return this function and recurse without end. The static makes the lookup happen
    // once.
    static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "fsync"));
    g_fsyncs.fetch_add(1);
    return real ? real(fd) : 0;
}

namespace {

using kite::Node;
using kite::Object;
using kite::Point;
using kite::RefPtr;
using kite::WeakRef;

class OwnershipTest : public qxtest::FramePumpTest {};

// ---- Weak handles

bool g_probeSaw = true;

TEST_F(OwnershipTest, AWeakHandleReadsNullInsideTheSubclassDestructors) {
    struct Probe : Node {
        WeakRef<Node>* handle = nullptr;
        // The most derived destructor runs first, before those of Node and Object. A handle
        // cleared only in a base destructor would still hand out the object here.
        ~Probe() override { g_probeSaw = handle->get() != nullptr; }
    };
    // Starts at true so that the false expected below can only come from a destructor that ran and
    // read null.
    g_probeSaw = true;
    Probe* p = new Probe();
    WeakRef<Node> weak(p);
    p->handle = &weak;
    // Nothing else holds p, so the destructor runs inside this call, while weak is still in scope
    // for it to read.
    p->release();
    EXPECT_FALSE(g_probeSaw) << "a weak handle must not reach a half-destroyed object";
    EXPECT_EQ(weak.get(), nullptr);
}

// ---- Tree changes keep their node alive

// A child whose exit hook removes the window it is in: the window's last hold goes during the operation.
class RemovesItsWindow : public Node {
public:
    // Runs in the middle of the removal that the test started and begins a second one on the
    // parent, so the outer operation continues on a window that has already left the scene.
    void onExit() override {
        Node::onExit();
        if (window) window->removeFromParent(true);
    }
    Node* window = nullptr;  // the parent; it lives while this child is in it
};

// One way of taking the child out of its window. The name becomes part of the test's name.
struct TreeCase {
    const char* name;
    std::function<void(Node* window, Node* child)> change;
};

class TreeChangeTest : public qxtest::FramePumpTest, public ::testing::WithParamInterface<TreeCase> {};

TEST_P(TreeChangeTest, AChildsExitHookThatRemovesItsWindowDoesNotFreeItUnderTheLoop) {
    Node* window = Node::create();
    RemovesItsWindow* child = kite::createAutoreleased<RemovesItsWindow>();
    child->window = window;
    // The child gets a sibling on either side, so a loop over the children still has one to visit
    // after the hook has removed the window.
    window->addChild(Node::create());
    window->addChild(child);
    window->addChild(Node::create());
    scene()->addChild(window);
    WeakRef<Node> weakWindow(window);
    kite::AutoreleasePool::drain();  // the scene holds the window alone now
    // The raw pointers are still good here: the scene holds the window and the window holds the
    // child. After this call neither may be used, which is why the check goes through the weak
    // handle.
    GetParam().change(window, child);
    // References that the change left to the pool go here; before this drain the window could
    // still count as alive.
    kite::AutoreleasePool::drain();
    EXPECT_FALSE(weakWindow.alive()) << "the window went once the change was over";
    EXPECT_EQ(scene()->childCount(), 0u);
}

// The last argument turns each case name into a test name. GoogleTest accepts only letters, digits
// and underscores there and needs the names to be unique.
INSTANTIATE_TEST_SUITE_P(
    Ownership, TreeChangeTest,
    ::testing::Values(TreeCase{"removeChild", [](Node* w, Node* c) { w->removeChild(c, true); }},
                      TreeCase{"removeFromParent", [](Node*, Node* c) { c->removeFromParent(true); }},
                      TreeCase{"removeChildByTag",
                               [](Node* w, Node* c) {
                                   // Set inside the case, as the other ways of removing do not
                                   // need a tag.
                                   c->setTag(7);
                                   w->removeChildByTag(7, true);
                               }},
                      TreeCase{"removeAllChildren", [](Node* w, Node*) { w->removeAllChildren(true); }},
                      TreeCase{"replaceChild", [](Node* w, Node* c) { w->replaceChild(c, Node::create(), true); }}),
    [](const ::testing::TestParamInfo<TreeCase>& i) { return std::string(i.param.name); });

// ---- Weak handler targets: a target that died is skipped

int g_called = 0;

// Counts each call twice: in the object, and in a global that can still be read after the object
// has died. The methods differ only in their parameters, one for each handler signature the
// dispatchers take.
class Target : public Object {
public:
    int hits = 0;  // touched by every handler, so a call on a dead target is a use after free
    void call() { ++hits, ++g_called; }
    void withNode(Node*) { ++hits, ++g_called; }
    void withObject(Object*) { ++hits, ++g_called; }
    void withControl(Object*, unsigned int) { ++hits, ++g_called; }
};

// Splits a case into registering and firing, so the test can destroy the target between the two.
struct WeakCase {
    const char* name;
    // Hands the target to a dispatcher; the returned function fires it.
    std::function<std::function<void()>(Target* target, Node* stage)> install;
};

class WeakTargetTest : public qxtest::FramePumpTest, public ::testing::WithParamInterface<WeakCase> {};

TEST_P(WeakTargetTest, ADeadTargetIsSkipped) {
    // The counter is shared by all cases, so a call from an earlier one would show up here.
    g_called = 0;
    Node* stage = Node::create();
    scene()->addChild(stage);
    Target* target = new Target();
    std::function<void()> fire = GetParam().install(target, stage);
    // Gives up the test's only reference. If the dispatcher had retained the target, it would
    // survive this line and be called, and g_called would be 1.
    target->release();
    fire();
    EXPECT_EQ(g_called, 0) << "the dead target was called";
}

INSTANTIATE_TEST_SUITE_P(
    Ownership, WeakTargetTest,
    ::testing::Values(
        WeakCase{"MenuItem",
                 [](Target* t, Node* stage) -> std::function<void()> {
                     kite::MenuItem* item = kite::MenuItem::create(t, KITE_OBJECT_CALL(Target::withObject));
                     stage->addChild(item);
                     // Captures a raw pointer; the stage, which is in the scene, keeps the item
                     // alive until the function is called.
                     return [item] { item->activate(); };
                 }},
        WeakCase{"ControlButton",
                 [](Target* t, Node* stage) -> std::function<void()> {
                     kite::ControlButton* b = kite::ControlButton::create();
                     b->addTargetWithActionForControlEvents(t, KITE_CONTROL_CALL(Target::withControl),
                                                            kite::kControlEventTouchUpInside);
                     stage->addChild(b);
                     return [b] { b->sendActionsForControlEvents(kite::kControlEventTouchUpInside); };
                 }},
        WeakCase{"CallAction",
                 [](Target* t, Node* stage) -> std::function<void()> {
                     stage->runAction(kite::CallAction::create(t, KITE_CALL(Target::call)));
                     // The action was only started by the install step; its handler is due in this
                     // frame, after the target has died.
                     return [] { kite::Director::getInstance()->step(1.0f / 60); };
                 }},
        WeakCase{"CallNodeAction",
                 [](Target* t, Node* stage) -> std::function<void()> {
                     stage->runAction(kite::CallNodeAction::create(t, KITE_NODE_CALL(Target::withNode)));
                     return [] { kite::Director::getInstance()->step(1.0f / 60); };
                 }},
        WeakCase{"CallObjectAction",
                 [](Target* t, Node* stage) -> std::function<void()> {
                     // The argument is the stage, which stays alive, so the target is the one dead
                     // party in this case.
                     stage->runAction(kite::CallObjectAction::create(t, KITE_OBJECT_CALL(Target::withObject), stage));
                     return [] { kite::Director::getInstance()->step(1.0f / 60); };
                 }},
        WeakCase{"Notification",
                 [](Target* t, Node*) -> std::function<void()> {
                     // The target never removes itself as an observer, so the entry is still there
                     // when the notification is posted.
                     kite::NotificationCenter::getInstance()->addObserver(t, KITE_OBJECT_CALL(Target::withObject),
                                                                         "changed");
                     return [] { kite::NotificationCenter::getInstance()->postNotification("changed"); };
                 }},
        WeakCase{"TimelineCompletion",
                 [](Target* t, Node*) -> std::function<void()> {
                     RefPtr<kite::TimelineManager> m(kite::TimelineManager::create());
                     kite::LayoutTimeline open;
                     open.name = "open";
                     open.duration = 0.5f;
                     m->addSequence(open);
                     m->setCompletionCallback(t, KITE_CALL(Target::call));
                     m->runSequence("open");
                     // Captures the RefPtr by value, so the manager lives as long as the returned
                     // function. finishNow() completes the half-second sequence without stepping
                     // frames.
                     return [m] { m->finishNow(); };
                 }},
        WeakCase{"PostedCall",
                 [](Target* t, Node*) -> std::function<void()> {
                     kite::Director::getInstance()->postToRunningScene(t, KITE_OBJECT_CALL(Target::withObject),
                                                                       nullptr);
                     // The call is queued rather than made at once, so frames have to run before
                     // it comes due.
                     return [] { kite::Director::getInstance()->runFrames(2); };
                 }}),
    [](const ::testing::TestParamInfo<WeakCase>& i) { return std::string(i.param.name); });

TEST_F(OwnershipTest, AControlTargetRemovedByAnEarlierHandlerOfTheSameEventIsNotCalled) {
    struct Remover : Object {
        kite::ControlButton* button = nullptr;
        Object* other = nullptr;
        void onUp(Object*, unsigned int) {
            // The null handler names no particular method, yet the registration made with
            // withControl has to go. It happens while the button is still working through the
            // handlers of the same event.
            button->removeTargetWithActionForControlEvents(other, nullptr, kite::kControlEventTouchUpInside);
        }
    };
    kite::ControlButton* b = kite::ControlButton::create();
    scene()->addChild(b);
    // Both objects are held to the end, so a count of 0 comes from the removal and not from a dead
    // target being skipped.
    RefPtr<Remover> first = RefPtr<Remover>::adopt(new Remover());
    RefPtr<Target> second = RefPtr<Target>::adopt(new Target());
    first->button = b;
    first->other = second.get();
    // Must be registered before the second target: the remover has to run first for its removal to
    // matter.
    b->addTargetWithActionForControlEvents(first.get(), KITE_CONTROL_CALL(Remover::onUp),
                                           kite::kControlEventTouchUpInside);
    b->addTargetWithActionForControlEvents(second.get(), KITE_CONTROL_CALL(Target::withControl),
                                           kite::kControlEventTouchUpInside);
    b->sendActionsForControlEvents(kite::kControlEventTouchUpInside);
    EXPECT_EQ(second->hits, 0);
}

// ---- Call actions

TEST_F(OwnershipTest, ACallObjectActionPassesItsArgumentOnEveryRun) {
    struct Seen : Object {
        std::vector<Object*> args;
        void withObject(Object* o) { args.push_back(o); }
    };
    RefPtr<Seen> seen = RefPtr<Seen>::adopt(new Seen());
    Node* argument = Node::create();
    // Held here so that the action outlives its first run and can be started again.
    RefPtr<kite::CallObjectAction> a(
        kite::CallObjectAction::create(seen.get(), KITE_OBJECT_CALL(Seen::withObject), argument));
    Node* stage = Node::create();
    scene()->addChild(stage);
    stage->runAction(a.get());
    // Finishes the first run, so the next runAction is a rerun and not a second start of a running
    // action.
    step();
    stage->runAction(a.get());  // the same action again
    step();
    // ASSERT rather than EXPECT, because the next lines index both entries.
    ASSERT_EQ(seen->args.size(), 2u);
    EXPECT_EQ(seen->args[0], argument);
    EXPECT_EQ(seen->args[1], argument) << "a rerun passed no argument";
}

// ---- Touch: bring to front inside touchBegan

class FrontLayer : public kite::Layer {
public:
    bool touchBegan(kite::Touch*) override {
        // Counted on entry, so a touch delivered a second time after the registration below would
        // show as 2.
        ++began;
        // Bring to front: out of the parent and back in (the dispatcher sees a removal and a registration).
        RefPtr<Node> self(this);
        // Read before the removal, since the layer has no parent afterwards. The hold in self
        // keeps the layer alive while no parent does.
        Node* p = parent();
        removeFromParent(false);
        p->addChild(this);
        // Returning true claims the touch; the claim has to carry over to the registration made
        // just above.
        return true;
    }
    void touchEnded(kite::Touch*) override { ++ended; }
    void touchCancelled(kite::Touch*) override { ++cancelled; }
    int began = 0, ended = 0, cancelled = 0;
};

TEST_F(OwnershipTest, ALayerThatBringsItselfToFrontInTouchBeganKeepsItsClaim) {
    // Both ways a touch can finish are tried, as each has to find the claimed layer by itself.
    for (kite::TouchPhase last : {kite::TouchPhase::Ended, kite::TouchPhase::Cancelled}) {
        FrontLayer* layer = kite::createAutoreleased<FrontLayer>();
        layer->setTouchMode(kite::TouchMode::OneByOne);
        layer->setTouchEnabled(true);
        scene()->addChild(layer);
        touchBegin(Point(10, 10));
        if (last == kite::TouchPhase::Ended)
            touchEnd(Point(10, 10));
        else
            touchCancel(Point(10, 10));
        EXPECT_EQ(layer->began, 1);
        // The sum fits both rounds: the finishing call raises one of the two counters, and a lost
        // claim would leave both at 0.
        EXPECT_EQ(layer->ended + layer->cancelled, 1) << "the claim was lost with the old registration";
        // Takes this round's layer out, so it cannot claim the touch of the next round.
        layer->removeFromParent();
    }
}

// ---- Director::advance

TEST_F(OwnershipTest, AdvanceByAnInfiniteOrHugeTimeIsClamped) {
    // Infinity and a huge finite value are separate cases: a check for infinity alone would let
    // 1e30 through, whose number of frames fits no integer type.
    for (float seconds : {std::numeric_limits<float>::infinity(), 1e30f}) {
        int steps = 0;
        struct Counter : Node {
            // A local struct cannot use the automatic variables of the function around it, so the
            // counter is reached through a pointer.
            int* steps = nullptr;
            void frameUpdate(float) override { ++*steps; }
        };
        Counter* c = kite::createAutoreleased<Counter>();
        c->steps = &steps;
        scene()->addChild(c);
        c->scheduleFrameUpdate();
        advance(seconds);
        // Each step calls frameUpdate once, so the count equals the number of steps made. The
        // exact comparison also fails if the time is dropped instead of clamped.
        EXPECT_EQ(steps, kite::Director::kMaxAdvanceSteps) << seconds;
        // steps ends with this turn of the loop while the node still points to it, so the node
        // must not be updated again.
        c->removeFromParent();
    }
}

// ---- Files

TEST_F(OwnershipTest, WriteFileSyncsTheDataBeforeTheRename) {
    qxtest::TempDirs dirs;
    const std::string path = dirs.writable() + "settings.xml";
    const int before = g_fsyncs.load();
    ASSERT_TRUE(kite::FileSystem::writeFile(path, std::string("<a/>")));
    // A lower bound, since a write may sync more than once.
    EXPECT_GE(g_fsyncs.load() - before, 1);
    std::vector<unsigned char> back;
    ASSERT_TRUE(kite::FileSystem::readFile(path, back));
    EXPECT_EQ(std::string(back.begin(), back.end()), "<a/>");
}

// ---- Click sounds

std::vector<std::string> g_played;

TEST_F(OwnershipTest, AnItemMadeBeforeTheClickSoundMakerIsInstalledStillPlays) {
    struct Recorder : kite::ClickSoundDelegate {
        void execute(Node*) override { g_played.push_back(targetSound()); }
    };
    g_played.clear();
    // Makes sure that no maker is installed when the item is created; otherwise the order under
    // test would not occur.
    kite::ClickSoundDelegate::resetFactories();
    kite::MenuItem* item = kite::MenuItem::create();
    item->setSoundFile("click.mp3");
    scene()->addChild(item);
    kite::ClickSoundDelegate::setFactory(kite::ClickSoundKind::Menu, []() -> kite::ClickSoundDelegate* {
        auto* r = new Recorder();
        // The maker returns a pointer that its caller does not own; the pool gives the reference
        // back later.
        r->autorelease();
        return r;
    });
    // The sound file was set before the maker existed, so the item has to look for a maker after
    // its creation and pass the name on then.
    item->activate();
    EXPECT_EQ(g_played, std::vector<std::string>{"click.mp3"});
}

// ---- Threads

TEST_F(OwnershipTest, PostsFromAnotherThreadRaceSafelyWithTheDirectorsEnd) {
    std::atomic<bool> stop{false};
    std::atomic<int> posted{0};
    // Posts without a pause while the main thread creates and destroys directors. Nothing between
    // here and the join may leave the function early: destroying a joinable std::thread ends the
    // process, and the lambda refers to locals.
    std::thread java([&] {
        while (!stop.load())
            if (kite::Director::postFromAnyThread([] {})) posted.fetch_add(1);
    });
    // Each turn starts a new director with getInstance() and ends it again, which gives the posts
    // fifty starts and fifty ends to collide with.
    for (int i = 0; i < 50; ++i) {
        kite::Director::getInstance()->runFirstScene(kite::Scene::create());
        kite::Director::getInstance()->runFrames(1);
        kite::Director::destroyInstance();
    }
    // Has to come before the join, which would otherwise wait forever for the loop to end.
    stop = true;
    java.join();
    EXPECT_FALSE(kite::Director::postFromAnyThread([] {})) << "no director, nothing posted";
    // The number depends on thread timing, so it is reported and not checked.
    SUCCEED() << posted.load() << " posts";
}

}  // namespace
