// The node tree: child order, refusals, replace in place, enter/exit and
// cleanup, pausing while not running, transforms and the click-sound slot.
#include "kite/scene/Node.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "kite/actions/ActionManager.h"
#include "kite/actions/DelayAction.h"
#include "kite/base/Log.h"
#include "kite/base/Ticks.h"
#include "kite/scene/ColorLayer.h"
#include "kite/scene/Layer.h"
#include "kite/scene/RenderContext.h"
#include "kite/scene/Scheduler.h"

namespace {

using kite::Node;
using kite::Point;
using kite::Rect;
using kite::Size;

std::vector<int> tagsOf(const Node* parent) {
    std::vector<int> out;
    for (const Node* c : parent->children()) out.push_back(c->tag());
    return out;
}

class Hooked : public Node {
public:
    static Hooked* make(std::vector<std::string>* trail, const std::string& name) {
        Hooked* h = new Hooked();
        h->trail_ = trail;
        h->name_ = name;
        h->autorelease();
        return h;
    }
    void onEnter() override {
        trail_->push_back(name_ + ":enter");
        Node::onEnter();
    }
    void onEnterFinished() override {
        trail_->push_back(name_ + ":entered");
        Node::onEnterFinished();
    }
    void onExit() override {
        trail_->push_back(name_ + ":exit");
        Node::onExit();
    }
    void onCleanup() override {
        trail_->push_back(name_ + ":cleanup");
        Node::onCleanup();
    }
    void tick(float) { ++ticks; }
    int ticks = 0;

private:
    std::vector<std::string>* trail_ = nullptr;
    std::string name_;
};

class NodeTest : public qxtest::FramePumpTest {
protected:
    void SetUp() override {
        FramePumpTest::SetUp();
        setLeakCheck(true);
    }
};

TEST_F(NodeTest, ChildrenAreInZThenArrivalOrder) {
    Node* p = Node::create();
    struct Add {
        int z, tag;
    };
    const Add adds[] = {{0, 1}, {0, 2}, {-1, 3}, {2, 4}, {0, 5}, {-1, 6}};
    for (const Add& a : adds) p->addChild(Node::create(), a.z, a.tag);
    EXPECT_EQ(tagsOf(p), (std::vector<int>{3, 6, 1, 2, 5, 4}));
    EXPECT_EQ(p->childCount(), 6u);

    p->reorderChild(p->childByTag(1), 0);  // last of its z now
    EXPECT_EQ(tagsOf(p), (std::vector<int>{3, 6, 2, 5, 1, 4}));
    p->childByTag(4)->setZOrder(-5);
    EXPECT_EQ(tagsOf(p), (std::vector<int>{4, 3, 6, 2, 5, 1}));
    p->childByTag(1)->setArrival(0);  // explicit arrival: first of z 0
    EXPECT_EQ(tagsOf(p), (std::vector<int>{4, 3, 6, 1, 2, 5}));
}

TEST_F(NodeTest, ChildByTagFindsTheFirstMatchAndRemovalByTag) {
    Node* p = Node::create();
    Node* first = Node::create();
    Node* second = Node::create();
    p->addChild(second, 1, 101);
    p->addChild(first, 0, 101);
    p->addChild(Node::create(), 0, 0);
    EXPECT_EQ(p->childByTag(101), first);
    EXPECT_NE(p->childByTag(0), nullptr);
    EXPECT_EQ(p->childByTag(7), nullptr);
    p->removeChildByTag(101);
    EXPECT_EQ(p->childByTag(101), second);
    kite::LogCapture logs;
    p->removeChildByTag(7);
    EXPECT_TRUE(logs.has("Node: no child with tag 7 to remove"));
}

TEST_F(NodeTest, RefusesChildrenItCannotTake) {
    Node* p = Node::create();
    Node* other = Node::create();
    Node* child = Node::create();
    child->setTag(22);
    other->addChild(child);
    Node* grand = Node::create();
    child->addChild(grand);
    kite::LogCapture logs;
    p->addChild(child);
    EXPECT_TRUE(logs.has("Node: a child that already has a parent is refused (tag 22)"));
    p->addChild(nullptr);
    p->addChild(p);
    grand->addChild(other);  // a cycle
    EXPECT_EQ(logs.count(), 4u);
    EXPECT_EQ(p->childCount(), 0u);
    EXPECT_EQ(child->parent(), other);
    EXPECT_EQ(other->parent(), nullptr);
}

TEST_F(NodeTest, ReplaceChildTakesTheOldChildsIndexAndZ) {
    // Push with replace, then pop with redraw: T is back at the same index.
    Node* p = Node::create();
    Node* x = Node::create();
    kite::RefPtr<Node> t = Node::create();
    Node* y = Node::create();
    p->addChild(x, 0, 1);
    p->addChild(t.get(), 3, 2);
    p->addChild(y, 3, 3);
    p->addChild(Node::create(), 5, 4);
    Node* w = Node::create();
    w->setTag(9);
    ASSERT_TRUE(p->replaceChild(t.get(), w, false));
    EXPECT_EQ(tagsOf(p), (std::vector<int>{1, 9, 3, 4}));
    EXPECT_EQ(w->zOrder(), 3);
    EXPECT_EQ(t->parent(), nullptr);
    ASSERT_TRUE(p->replaceChild(w, t.get(), true));
    EXPECT_EQ(tagsOf(p), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(p->indexOfChild(t.get()), 1);

    kite::LogCapture logs;
    EXPECT_FALSE(p->replaceChild(Node::create(), Node::create()));
    EXPECT_FALSE(p->replaceChild(t.get(), x));
    EXPECT_EQ(logs.count(), 2u);
    EXPECT_EQ(tagsOf(p), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningTree) {
    std::vector<std::string> trail;
    Hooked* a = Hooked::make(&trail, "a");
    Hooked* b = Hooked::make(&trail, "b");
    a->addChild(b);
    EXPECT_TRUE(trail.empty());
    scene()->addChild(a);
    EXPECT_EQ(trail, (std::vector<std::string>{"a:enter", "b:enter", "a:entered", "b:entered"}));
    EXPECT_TRUE(a->isRunning());
    EXPECT_TRUE(b->isRunning());
    trail.clear();
    a->retain();
    a->removeFromParent(false);
    EXPECT_EQ(trail, (std::vector<std::string>{"a:exit", "b:exit"}));
    EXPECT_FALSE(b->isRunning());
    trail.clear();
    scene()->addChild(a);
    a->release();
    trail.clear();
    scene()->removeAllChildren();
    EXPECT_EQ(trail, (std::vector<std::string>{"a:exit", "b:exit", "a:cleanup", "b:cleanup"}));
}

// Cleanup reaches every node below plain engine nodes: an action deep down
// stops, a node of another class hears its own cleanup, and a subtree with
// nothing to stop is left whole.
TEST_F(NodeTest, CleanupReachesActionsAndHooksBelowPlainNodes) {
    std::vector<std::string> trail;
    kite::RefPtr<Node> top(Node::create());
    Node* middle = Node::create();
    kite::RefPtr<kite::Layer> deep(kite::Layer::create());
    Hooked* hooked = Hooked::make(&trail, "h");
    top->addChild(middle);
    middle->addChild(deep.get());
    Node* plain = Node::create();
    plain->addChild(Node::create());
    middle->addChild(plain);
    plain->children().front()->addChild(hooked);
    scene()->addChild(top.get());
    trail.clear();
    deep->runAction(kite::DelayAction::create(5.0f));
    ASSERT_EQ(deep->runningActionCount(), 1u);
    top->removeFromParent(true);
    EXPECT_EQ(deep->runningActionCount(), 0u);
    EXPECT_EQ(trail, (std::vector<std::string>{"h:exit", "h:cleanup"}));
    EXPECT_EQ(middle->children().size(), 2u);
    EXPECT_EQ(plain->children().front()->children().size(), 1u);

    // A subtree busy before it is put under plain nodes, through the scheduler
    // itself or an action, is cleaned up as well once it is there.
    kite::RefPtr<Node> outer(Node::create());
    kite::RefPtr<Node> ticking(Node::create());
    kite::Director::getInstance()->scheduler()->schedule(ticking.get(), KITE_TICK(Node::frameUpdate), 0.0f, false);
    Node* inner = Node::create();
    inner->addChild(ticking.get());
    Node* acting = Node::create();
    acting->runAction(kite::DelayAction::create(5.0f));
    Node* holder = Node::create();
    holder->addChild(acting);
    outer->addChild(Node::create());
    outer->children().front()->addChild(inner);
    outer->addChild(holder);
    scene()->addChild(outer.get());
    outer->removeFromParent(true);
    EXPECT_EQ(kite::Director::getInstance()->scheduler()->scheduleCount(ticking.get()), 0u);
    EXPECT_EQ(acting->runningActionCount(), 0u);
}

TEST_F(NodeTest, ExitHooksThatRemoveSiblingsOrThemselvesAreSafe) {
    struct Remover : Node {
        Node* victim = nullptr;
        void onExit() override {
            if (victim) victim->removeFromParent();
            Node::onExit();
        }
    };
    Node* holder = Node::create();
    scene()->addChild(holder);
    Remover* first = new Remover();
    Remover* selfish = new Remover();
    Node* second = Node::create();
    holder->addChild(first);
    holder->addChild(second);
    holder->addChild(selfish);
    first->release();
    selfish->release();
    first->victim = second;    // a later sibling, freed by the hook
    selfish->victim = selfish;  // takes itself out while being removed
    holder->removeAllChildren();
    EXPECT_EQ(holder->childCount(), 0u);
    scene()->removeChild(holder);
}

TEST_F(NodeTest, SchedulesAndActionsOfANodeRunOnlyWhileItRuns) {
    std::vector<std::string> trail;
    kite::RefPtr<Hooked> n = Hooked::make(&trail, "n");
    // A schedule made before the node enters starts counting at enter.
    n->schedule(KITE_TICK(Hooked::tick), 0.5f);
    n->runAction(kite::DelayAction::create(1.0f));
    runFrames(60);
    EXPECT_EQ(n->ticks, 0);
    scene()->addChild(n.get());
    runFrames(29);
    EXPECT_EQ(n->ticks, 0);
    step();
    EXPECT_EQ(n->ticks, 1);
    // Removed without cleanup: paused, and resumed when it enters again.
    n->removeFromParent(false);
    runFrames(120);
    EXPECT_EQ(n->ticks, 1);
    EXPECT_EQ(n->runningActionCount(), 1u);
    scene()->addChild(n.get());
    runFrames(30);
    EXPECT_EQ(n->ticks, 2);
    EXPECT_EQ(n->runningActionCount(), 0u) << "the delay finished 1 s of running time after it began";
    // Removed with cleanup: schedules and actions stop.
    n->runAction(kite::DelayAction::create(1.0f));
    n->removeFromParent(true);
    EXPECT_FALSE(n->isScheduled(KITE_TICK(Hooked::tick)));
    EXPECT_EQ(n->runningActionCount(), 0u);
}

TEST_F(NodeTest, ADestroyedNodeLeavesNoScheduleOrActionBehind) {
    kite::WeakRef<Hooked> weak;
    {
        std::vector<std::string> trail;
        Hooked* n = Hooked::make(&trail, "n");
        weak = n;
        n->schedule(KITE_TICK(Hooked::tick), 0.0f);
        n->runAction(kite::DelayAction::create(5.0f));
        kite::AutoreleasePool::drain();
    }
    EXPECT_FALSE(weak.alive());
    runFrames(3);  // nothing dangling is stepped
}

TEST_F(NodeTest, ANodeKeptBySecondKeepersIsFoundInEachAndOutlivesThem) {
    std::vector<std::string> trail;
    kite::RefPtr<Hooked> n = Hooked::make(&trail, "n");
    n->schedule(KITE_TICK(Hooked::tick), 0.0f);
    n->runAction(kite::DelayAction::create(5.0f));
    {
        kite::Scheduler other;
        kite::ActionManager otherActions;
        // The director's keepers hold the node's own record; these ones find it all the same.
        other.schedule(n.get(), KITE_TICK(Hooked::tick), 0.0f, false);
        otherActions.addAction(kite::DelayAction::create(5.0f), n.get(), false);
        EXPECT_EQ(other.scheduleCount(n.get()), 1u);
        EXPECT_EQ(otherActions.runningActionCount(n.get()), 1u);
        other.pauseTarget(n.get());
        other.tick(kite::secondsToTicks(0.1f));
        EXPECT_EQ(n->ticks, 0);
        other.resumeTarget(n.get());
        other.tick(kite::secondsToTicks(0.1f));
        EXPECT_EQ(n->ticks, 1);
        // The node's own calls reach the director's keepers only.
        n->unscheduleAll();
        n->stopAllActions();
        EXPECT_FALSE(n->isScheduled(KITE_TICK(Hooked::tick)));
        EXPECT_EQ(n->runningActionCount(), 0u);
        EXPECT_EQ(other.scheduleCount(n.get()), 1u);
        EXPECT_EQ(otherActions.runningActionCount(n.get()), 1u);
        other.unscheduleAll(n.get());
        otherActions.removeAllActionsFromTarget(n.get());
        EXPECT_EQ(other.scheduleCount(n.get()), 0u);
        EXPECT_EQ(otherActions.runningActionCount(n.get()), 0u);
        // With the record free these keepers take it, and go while the node lives.
        other.schedule(n.get(), KITE_TICK(Hooked::tick), 0.0f, false);
        otherActions.addAction(kite::DelayAction::create(5.0f), n.get(), false);
    }
    // The record names keepers that are gone: the director's find the node's schedules and actions anyway.
    n->schedule(KITE_TICK(Hooked::tick), 0.0f);
    n->runAction(kite::DelayAction::create(5.0f));
    EXPECT_TRUE(n->isScheduled(KITE_TICK(Hooked::tick)));
    EXPECT_EQ(n->runningActionCount(), 1u);
    scene()->addChild(n.get());
    runFrames(3);
    EXPECT_EQ(n->ticks, 4);
    n->removeFromParent(true);
    EXPECT_FALSE(n->isScheduled(KITE_TICK(Hooked::tick)));
    EXPECT_EQ(n->runningActionCount(), 0u);
}

struct GeometryCase {
    const char* name;
    Point position, anchor;
    Size size;
    float scaleX, scaleY, rotation;
    bool ignoreAnchor;
    Rect box;
    Point localPoint, worldPoint;
};

TEST_F(NodeTest, TransformsFollowPositionAnchorScaleAndRotation) {
    const GeometryCase cases[] = {
        {"plain, anchor 0", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, false, {10, 20, 100, 50}, {5, 5}, {15, 25}},
        {"centred anchor", {100, 100}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, false, {50, 75, 100, 50}, {0, 0}, {50, 75}},
        {"ignoring the anchor", {100, 100}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, true, {100, 100, 100, 50}, {0, 0},
         {100, 100}},
        {"scaled about the anchor", {100, 100}, {0.5f, 0.5f}, {100, 50}, 2, 2, 0, false, {0, 50, 200, 100}, {100, 50},
         {200, 150}},
        {"scale x and y", {0, 0}, {0, 0}, {10, 10}, 3, 0.5f, 0, false, {0, 0, 30, 5}, {10, 10}, {30, 5}},
        {"quarter turn clockwise", {0, 0}, {0, 0}, {10, 20}, 1, 1, 90, false, {0, -10, 20, 10}, {10, 0}, {0, -10}},
    };
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        n->setPosition(c.position);
        n->setAnchor(c.anchor);
        n->setContentSize(c.size);
        n->setScaleX(c.scaleX);
        n->setScaleY(c.scaleY);
        n->setRotation(c.rotation);
        n->setIgnoresAnchorForPosition(c.ignoreAnchor);
        Rect box = n->boundingBox();
        EXPECT_NEAR(box.origin.x, c.box.origin.x, 1e-4);
        EXPECT_NEAR(box.origin.y, c.box.origin.y, 1e-4);
        EXPECT_NEAR(box.size.width, c.box.size.width, 1e-4);
        EXPECT_NEAR(box.size.height, c.box.size.height, 1e-4);
        Point w = n->toWorldSpace(c.localPoint);
        EXPECT_NEAR(w.x, c.worldPoint.x, 1e-4);
        EXPECT_NEAR(w.y, c.worldPoint.y, 1e-4);
        Point back = n->toNodeSpace(c.worldPoint);
        EXPECT_NEAR(back.x, c.localPoint.x, 1e-4);
        EXPECT_NEAR(back.y, c.localPoint.y, 1e-4);
    }
}

TEST_F(NodeTest, WorldTransformChainsTheAncestors) {
    kite::Layer* layer = kite::Layer::create();  // ignores the anchor
    layer->setPosition(100, 0);
    layer->setScale(2);
    scene()->addChild(layer);
    Node* child = Node::create();
    child->setPosition(10, 10);
    layer->addChild(child);
    // The layer scales about its centre (320, 480).
    Point origin = child->toWorldSpace(Point(0, 0));
    EXPECT_FLOAT_EQ(origin.x, 100 + 320 + (10 - 320) * 2);
    EXPECT_FLOAT_EQ(origin.y, 480 + (10 - 480) * 2);
    Point local = child->toNodeSpace(origin + Point(4, 6));
    EXPECT_FLOAT_EQ(local.x, 2);
    EXPECT_FLOAT_EQ(local.y, 3);
}

TEST_F(NodeTest, LayerKindsIgnoreTheAnchorAndFillTheWindow) {
    kite::Layer* l = kite::Layer::create();
    kite::ColorLayer* c = kite::ColorLayer::create(kite::Color4B(1, 2, 3, 128), 200, 100);
    l->setPosition(10, 20);
    EXPECT_TRUE(l->ignoresAnchorForPosition());
    EXPECT_EQ(l->contentSize(), Size(640, 960));
    EXPECT_EQ(l->boundingBox(), Rect(10, 20, 640, 960));
    EXPECT_TRUE(scene()->ignoresAnchorForPosition());
    EXPECT_EQ(scene()->contentSize(), Size(640, 960));
    EXPECT_EQ(c->color4(), kite::Color4B(1, 2, 3, 128));
    c->setSize(50, 60);
    EXPECT_EQ(c->contentSize(), Size(50, 60));
    EXPECT_FALSE(Node::create()->ignoresAnchorForPosition());
}

TEST_F(NodeTest, VisitDrawsTheVisibleSubtreeInOrder) {
    struct Drawn : Node {
        std::vector<int>* order;
        void draw(kite::RenderContext&) override { order->push_back(tag()); }
    };
    std::vector<int> order;
    auto make = [&order](int tag) {
        Drawn* d = new Drawn();
        d->order = &order;
        d->setTag(tag);
        d->autorelease();
        return d;
    };
    Drawn* root = make(0);
    root->addChild(make(1), 1);
    root->addChild(make(-1), -1);
    Drawn* hidden = make(2);
    hidden->addChild(make(3));
    hidden->setVisible(false);
    root->addChild(hidden, 2);
    kite::RenderContext context;
    root->visit(context);
    EXPECT_EQ(order, (std::vector<int>{-1, 0, 1}));
    EXPECT_FALSE(hidden->isVisible());
}

TEST_F(NodeTest, ColourOpacityAndTheSoundSlotAreState) {
    Node* n = Node::create();
    EXPECT_EQ(n->color(), kite::Color3B::white());
    EXPECT_EQ(n->opacity(), 255);
    n->setColor(kite::Color3B(68, 68, 68));
    n->setOpacity(50);
    EXPECT_EQ(n->color(), kite::Color3B(68, 68, 68));
    EXPECT_EQ(n->opacity(), 50);

    kite::NodeSoundDelegate* d = new kite::NodeSoundDelegate();
    n->setSoundDelegate(d);
    EXPECT_EQ(d->retainCount(), 2u);
    d->release();
    n->setSoundFile("click.mp3");   // nothing on a plain node
    n->executePlaySound(n);
    EXPECT_EQ(n->soundDelegate(), d);
}

}  // namespace
