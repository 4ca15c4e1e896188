// Touch dispatch: priority order (equal priorities: last registered first),
// claims and swallowing, blockers, changes from inside a handler, delegates
// that release themselves or die, layers, and view coordinates.
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "kite/base/Log.h"
#include "kite/input/TouchDispatcher.h"
#include "kite/scene/Layer.h"
#include "kite/scene/View.h"
#include "kite/testing/TouchDriver.h"

namespace {

using kite::Point;
using kite::Touch;
typedef std::vector<std::string> Trail;

// Records each event as "name:event" and answers touchBegan with a fixed claim. The hooks run
// after the record is written and before the handler returns, so a test can change the dispatcher
// while it is in the middle of a touch.
class Probe : public kite::OneByOneTouchDelegate {
public:
    Probe(Trail* t, std::string n, bool claims) : trail(t), name(std::move(n)), claims(claims) {}
    bool touchBegan(Touch*) override {
        trail->push_back(name + ":began");
        if (onBegan) onBegan();
        return claims;
    }
    void touchMoved(Touch*) override {
        trail->push_back(name + ":moved");
        if (onMoved) onMoved();
    }
    void touchEnded(Touch*) override { trail->push_back(name + ":ended"); }
    void touchCancelled(Touch*) override { trail->push_back(name + ":cancelled"); }
    Trail* trail;
    std::string name;
    bool claims;
    std::function<void()> onBegan, onMoved;
};

class Group : public kite::AllAtOnceTouchDelegate {
public:
    explicit Group(Trail* t) : trail(t) {}
    void touchesBegan(const std::vector<Touch*>& ts) override { trail->push_back("all:began" + std::to_string(ts.size())); }
    void touchesMoved(const std::vector<Touch*>&) override { trail->push_back("all:moved"); }
    void touchesEnded(const std::vector<Touch*>&) override { trail->push_back("all:ended"); }
    Trail* trail;
};

class TouchTest : public qxtest::FramePumpTest {
protected:
    kite::TouchDispatcher* td() const { return director()->touchDispatcher(); }
    Trail trail;
};

TEST_F(TouchTest, LowerPriorityFirstAndAmongEqualsTheLastRegistered) {
    // None of them claims, so the swallow flags have no effect and every probe is asked. The two
    // at -128 are the tie: modal is registered after menu and so comes before it.
    Probe zero(&trail, "0", false), menu(&trail, "-128 menu", false), one(&trail, "1", false),
        modal(&trail, "-128 modal", false), runner(&trail, "-200", false);
    td()->addOneByOne(&zero, 0, true);
    td()->addOneByOne(&menu, -128, true);
    td()->addOneByOne(&one, 1, true);
    td()->addOneByOne(&modal, -128, true);
    td()->addOneByOne(&runner, -200, false);
    tap(Point(10, 10));
    EXPECT_EQ(trail, (Trail{"-200:began", "-128 modal:began", "-128 menu:began", "0:began", "1:began"}));
}

struct ClaimCase {
    const char* name;
    bool firstClaims, firstSwallows, secondClaims;
    Trail trail;  // of a drag of one move
};

TEST_F(TouchTest, ClaimsAndSwallowing) {
    const ClaimCase cases[] = {
        {"claimed and swallowed", true, true, true, {"a:began", "a:moved", "a:ended"}},
        {"claimed without swallowing goes on",
         true,
         false,
         true,
         {"a:began", "b:began", "a:moved", "b:moved", "a:ended", "b:ended"}},
        {"unclaimed passes on", false, true, true, {"a:began", "b:began", "b:moved", "b:ended"}},
        {"nobody claims: the group gets it",
         false,
         true,
         false,
         {"a:began", "b:began", "all:began1", "all:moved", "all:ended"}},
    };
    for (const ClaimCase& c : cases) {
        SCOPED_TRACE(c.name);
        trail.clear();
        Probe a(&trail, "a", c.firstClaims), b(&trail, "b", c.secondClaims);
        Group all(&trail);
        // b is registered before a, but a has the lower priority number and is asked first.
        td()->addOneByOne(&b, 0, true);
        td()->addOneByOne(&a, -1, c.firstSwallows);
        // With -500 it would lead if the two kinds shared one order. It hears of the touch only in
        // the last case, where neither a nor b claims it.
        td()->addAllAtOnce(&all, -500);  // still after every one-by-one delegate
        drag(Point(0, 0), Point(10, 0), 1);
        EXPECT_EQ(trail, c.trail);
        // The probes live on the stack of this pass, so they must leave the dispatcher before the
        // pass ends.
        td()->removeAll();
    }
}

TEST_F(TouchTest, ChangesInsideHandlersAreSafe) {
    // A delegate removed by an earlier one in the same touch gets nothing.
    {
        trail.clear();
        Probe a(&trail, "a", true), b(&trail, "b", true);
        td()->addOneByOne(&b, 0, true);
        td()->addOneByOne(&a, -1, false);
        // b would be asked next, since a claims without swallowing. Its absence from the trail
        // comes from the removal alone.
        a.onBegan = [&] { td()->remove(&b); };
        tap(Point(1, 1));
        EXPECT_EQ(trail, (Trail{"a:began", "a:ended"}));
        td()->removeAll();
    }
    // A claimer removed mid-touch gets no further event.
    {
        trail.clear();
        Probe a(&trail, "a", true);
        td()->addOneByOne(&a, 0, true);
        a.onMoved = [&] { td()->remove(&a); };
        // The drag makes two moves. The first removes a, so the second move and the end go
        // unrecorded.
        drag(Point(0, 0), Point(0, 5), 2);
        EXPECT_EQ(trail, (Trail{"a:began", "a:moved"}));
        td()->removeAll();
    }
    // A priority change in place keeps the claim; the new order holds from the next touch.
    {
        trail.clear();
        Probe a(&trail, "a", true), b(&trail, "b", false);
        td()->addOneByOne(&a, -1, false);
        td()->addOneByOne(&b, 0, false);
        // a moves from before b to behind it while the touch is being handed out. It is not asked
        // a second time in this touch, and it still receives the end because its claim stands.
        a.onBegan = [&] { td()->setPriority(&a, 5); };
        tap(Point(1, 1));
        EXPECT_EQ(trail, (Trail{"a:began", "b:began", "a:ended"}));
        a.onBegan = nullptr;
        trail.clear();
        tap(Point(1, 1));
        EXPECT_EQ(trail, (Trail{"b:began", "a:began", "a:ended"}));
        td()->removeAll();
    }
    // A delegate added in a handler is asked from the next touch on.
    {
        trail.clear();
        Probe a(&trail, "a", false), late(&trail, "late", false);
        td()->addOneByOne(&a, 0, true);
        a.onBegan = [&] { td()->addOneByOne(&late, -10, true); };
        tap(Point(1, 1));
        EXPECT_EQ(trail, (Trail{"a:began"}));
        // Cleared because the next tap would otherwise register late a second time.
        a.onBegan = nullptr;
        trail.clear();
        tap(Point(1, 1));
        EXPECT_EQ(trail, (Trail{"late:began", "a:began"}));
        td()->removeAll();
    }
}

// Keeps began points in its own space but ended points in world space, so one drag checks both.
// Each handler writes to its own list, which shows whether touches arrived one by one or as a
// group.
class TouchLayer : public kite::Layer {
public:
    KITE_CREATE(TouchLayer)
    bool touchBegan(Touch* t) override {
        began.push_back(touchToNodeSpace(t));
        return true;
    }
    void touchMoved(Touch* t) override { deltas.push_back(t->delta()); }
    void touchEnded(Touch* t) override { ended.push_back(t->location()); }
    void touchesBegan(const std::vector<Touch*>& ts) override { groupBegan += static_cast<int>(ts.size()); }
    std::vector<Point> began, deltas, ended;
    int groupBegan = 0;
};

TEST_F(TouchTest, LayersRegisterWhileRunningAndTouchEnabled) {
    TouchLayer* l = TouchLayer::create();
    l->setPosition(100, 200);
    l->setTouchEnabled(true);
    l->setTouchPriority(-128);
    // Enabling touch is not enough: the layer registers when it enters the running scene, and the
    // priority set beforehand goes with it.
    EXPECT_FALSE(l->isTouchRegistered());
    scene()->addChild(l);
    EXPECT_TRUE(td()->isRegistered(static_cast<kite::OneByOneTouchDelegate*>(l)));
    EXPECT_EQ(td()->priorityOf(l), -128);
    // From here on the layer is registered, so the changes have to reach the dispatcher's entry as
    // well as the layer.
    l->setTouchPriority(3);
    l->setSwallowsTouches(false);
    EXPECT_EQ(td()->priorityOf(l), 3);
    EXPECT_FALSE(td()->swallowsOf(l));

    // The layer stands at (100, 200), so a start at (110, 220) is (10, 20) in its own space. The
    // 20 points of travel in two moves give two deltas of 10.
    drag(Point(110, 220), Point(130, 220), 2);
    ASSERT_EQ(l->began.size(), 1u);
    EXPECT_EQ(l->began[0], Point(10, 20));
    EXPECT_EQ(l->deltas, (std::vector<Point>{Point(10, 0), Point(10, 0)}));
    EXPECT_EQ(l->ended, (std::vector<Point>{Point(130, 220)}));

    // The switch has to replace the registration: the tap adds to groupBegan, while began stays at
    // the one entry from the drag.
    l->setTouchMode(kite::TouchMode::AllAtOnce);
    tap(Point(1, 1));
    EXPECT_EQ(l->groupBegan, 1);
    EXPECT_EQ(l->began.size(), 1u);

    l->removeFromParent();
    EXPECT_EQ(td()->delegateCount(), 0u);
}

TEST_F(TouchTest, ALayerDestroyedWhileRegisteredIsForgotten) {
    {
        kite::RefPtr<TouchLayer> l = TouchLayer::create();
        l->setTouchEnabled(true);
        l->registerTouch();  // registered by hand, outside any tree
    }
    // create() leaves a reference in the pool, so the layer outlives the block and ends at this
    // drain, still registered.
    kite::AutoreleasePool::drain();
    EXPECT_EQ(td()->delegateCount(), 0u);
    // With a stale entry left behind, this tap would call into a destroyed layer.
    tap(Point(1, 1));
}

// A layer that claims the touches inside its rectangle and writes its name.
class Spot : public kite::Layer {
public:
    KITE_CREATE(Spot)
    static Spot* make(Trail* trail, const char* name, int priority, const kite::Rect& rect) {
        Spot* s = create();
        s->trail = trail;
        s->name = name;
        s->setTouchPriority(priority);
        s->setTouchEnabled(true);
        s->setPosition(rect.origin);
        s->setContentSize(rect.size);
        return s;
    }
    bool touchBegan(Touch* t) override {
        const Point p = toNodeSpace(t->location());
        // The rectangle starts at 0,0 because p is already in the layer's own space; the position
        // is taken off by toNodeSpace().
        if (!kite::Rect(0, 0, contentSize().width, contentSize().height).containsPoint(p)) return false;
        trail->push_back(name);
        return true;
    }
    Trail* trail = nullptr;
    std::string name;
};

TEST_F(TouchTest, ABlockerBlocksTheTargetsDrawnBeneathItWhateverTheirOrder) {
    const kite::Rect screen(0, 0, 640, 960), aboveTheBar(0, 100, 640, 860);
    // The target always has priority -128 and covers the screen. In the first two rows the plain
    // order would ask it first, by later registration or by lower priority, so only the blocker
    // mark explains the result. The last row repeats the second without the mark, and the target
    // wins again.
    struct Case {
        const char* why;
        int blockerPriority;
        bool blockerFirst;  // registered before the target
        bool marked, shown;
        int targetZ;        // the blocker stands at z 20 of the scene
        float y;
        Trail got;
    } cases[] = {
        {"a waiting indicator raised before the page's menus register", -128, true, true, true, 0, 480, {"blocker"}},
        {"a window's blocker of priority 0 over a menu beneath", 0, false, true, true, 0, 480, {"blocker"}},
        {"a touch outside the blocker's rectangle", 0, true, true, true, 0, 50, {"target"}},
        {"a target drawn above the blocker", -128, true, true, true, 30, 480, {"target"}},
        {"a hidden blocker", -128, true, true, false, 0, 480, {"target"}},
        {"a swallowing layer that is no blocker keeps the priority order", 0, true, false, true, 0, 480, {"target"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        trail.clear();
        // The target sits one level down, so what is drawn above what is decided by the z of its
        // window against the blocker's 20, not by a z of the target itself.
        kite::Node* window = kite::Node::create();  // the target's window
        Spot* target = Spot::make(&trail, "target", -128, screen);
        window->addChild(target);
        Spot* blocker = Spot::make(&trail, "blocker", c.blockerPriority, aboveTheBar);
        blocker->setBlocksTouchesBeneath(c.marked);
        blocker->setVisible(c.shown);
        // Layers register on entering the scene, so the order of these addChild() calls is the
        // order of registration.
        if (c.blockerFirst) scene()->addChild(blocker, 20);
        scene()->addChild(window, c.targetZ);
        if (!c.blockerFirst) scene()->addChild(blocker, 20);
        EXPECT_EQ(td()->blocksBeneathOf(blocker), c.marked);
        tap(Point(320, c.y));
        EXPECT_EQ(trail, c.got);
        // Both must go before the next row, or they would take part in its tap.
        window->removeFromParent();
        blocker->removeFromParent();
    }
    // Of two blockers the top-most is asked first; a blocker's own content (its window's layout) is not beneath it.
    trail.clear();
    kite::Node* box = kite::Node::create();
    Spot* back = Spot::make(&trail, "box's backdrop", 0, screen);
    back->setBlocksTouchesBeneath(true);
    box->addChild(back);
    box->addChild(Spot::make(&trail, "box's button", 0, kite::Rect(300, 400, 40, 40)));
    scene()->addChild(box, 30);
    Spot* lower = Spot::make(&trail, "lower blocker", -128, screen);
    lower->setBlocksTouchesBeneath(true);
    // The lower blocker has priority -128 against 0, yet box stands at z 30 over its 20, so the
    // box is asked first.
    scene()->addChild(lower, 20);
    // The button spans x 300 to 340 and y 400 to 440. The first tap falls inside it and must get
    // past the backdrop of its own box. The second, at y 600, misses it and stops at the backdrop.
    tap(Point(320, 420));
    tap(Point(320, 600));
    EXPECT_EQ(trail, (Trail{"box's button", "box's backdrop"}));
}

// A layer that closes its window inside a handler: it leaves the tree, which
// held it last, and then goes on with its own state.
bool g_aliveAfterClosing = false;
// Kept outside the probe so that it can be read after the probe is gone.
int g_deadProbeCalls = 0;

class ClosingLayer : public kite::Layer {
public:
    KITE_CREATE(ClosingLayer)
    bool touchBegan(Touch*) override {
        if (closeOnBegan) close();
        return true;
    }
    void touchEnded(Touch*) override {
        if (!closeOnBegan) close();
    }
    // Leaving the tree drops the scene's reference, the last one outside the dispatcher. The
    // object stays valid for the lines after it only if the dispatcher holds a reference during
    // the call. The weak reference is taken first, while the object is surely alive, and then
    // tells whether it still is.
    void close() {
        kite::WeakRef<ClosingLayer> self(this);
        removeFromParent();
        g_aliveAfterClosing = self.get() != nullptr;
        ++closes;  // the rest of the call, on the object itself
    }
    bool closeOnBegan = true;
    int closes = 0;
};

// Both handlers are tried because the layer may leave at the start of a touch, with its end still
// to come, or at the end itself.
TEST_F(TouchTest, ADelegateThatReleasesItselfInsideAHandlerLivesToTheEndOfTheCall) {
    for (bool onBegan : {true, false}) {
        SCOPED_TRACE(onBegan ? "touch began" : "touch ended");
        g_aliveAfterClosing = false;
        ClosingLayer* l = ClosingLayer::create();
        l->closeOnBegan = onBegan;
        l->setTouchEnabled(true);
        scene()->addChild(l);
        // Without this drain the pool would keep the layer alive, and the test would pass without
        // any hold by the dispatcher.
        kite::AutoreleasePool::drain();  // the scene holds it alone
        kite::WeakRef<ClosingLayer> weak(l);
        tap(Point(10, 10));
        EXPECT_TRUE(g_aliveAfterClosing);
        EXPECT_EQ(weak.get(), nullptr) << "released once the call is over";
        EXPECT_EQ(td()->delegateCount(), 0u);
    }
}

// An engine object that registers itself and dies without removing itself.
class ForgetfulProbe : public kite::Object, public kite::OneByOneTouchDelegate, public kite::AllAtOnceTouchDelegate {
public:
    bool touchBegan(Touch*) override { return ++g_deadProbeCalls, true; }
    void touchesBegan(const std::vector<Touch*>&) override { ++g_deadProbeCalls; }
};

TEST_F(TouchTest, ADeadDelegateGetsNoCallAndItsRegistrationGoes) {
    g_deadProbeCalls = 0;
    {
        kite::RefPtr<ForgetfulProbe> p = kite::RefPtr<ForgetfulProbe>::adopt(new ForgetfulProbe());
        // Registered in both lists, so the count of 0 at the end shows that each list let go of
        // the dead object.
        td()->addOneByOne(p.get(), 0, true);
        td()->addAllAtOnce(p.get(), 0);
        EXPECT_TRUE(td()->isRegistered(static_cast<kite::OneByOneTouchDelegate*>(p.get())));
    }
    // The count is read after this tap, so the test leaves open whether an entry goes at the
    // object's death or at the next touch.
    tap(Point(1, 1));
    EXPECT_EQ(g_deadProbeCalls, 0);
    EXPECT_EQ(td()->delegateCount(), 0u);
}

TEST_F(TouchTest, ViewCoordinatesPointDownAndMapThroughTheDesignArea) {
    Probe p(&trail, "p", true);
    td()->addOneByOne(&p, 0, true);
    Point world, view;
    // The coordinates are copied inside the handler because the touch object exists only while the
    // touch lasts; after the tap, touchOf(7) gives null.
    p.onBegan = [&] {
        Touch* t = td()->touchOf(7);
        world = t->location();
        view = t->viewLocation();
    };
    // View y runs down and world y runs up over a height of 960, so 60 from the top is 900 from
    // the bottom. The second tap goes the other way: world y 0 is view y 960.
    kite::TouchDriver::tapInView(Point(100, 60), 7);
    EXPECT_EQ(world, Point(100, 900));
    EXPECT_EQ(view, Point(100, 60));
    tap(Point(0, 0), 7);
    EXPECT_EQ(view, Point(0, 960));
    EXPECT_EQ(td()->touchOf(7), nullptr) << "dropped after its end";
}

TEST_F(TouchTest, EventsOfUnknownTouchesAreIgnored) {
    Probe p(&trail, "p", true);
    td()->addOneByOne(&p, 0, true);
    kite::LogCapture logs;
    // Touch 3 has no beginning, so its move is logged and dropped. The second beginning of touch 4
    // is dropped too, but the first stays in force: the probe sees one began and still gets the
    // cancel.
    touchMove(Point(1, 1), 3);
    touchBegin(Point(1, 1), 4);
    touchBegin(Point(1, 1), 4);
    touchCancel(Point(1, 1), 4);
    EXPECT_TRUE(logs.has("TouchDispatcher: no touch 3; event ignored"));
    EXPECT_TRUE(logs.has("TouchDispatcher: touch 4 began twice; ignored"));
    EXPECT_EQ(trail, (Trail{"p:began", "p:cancelled"}));
}

}  // namespace
