/*
 * Keeps a tree of retained children and carries enter, exit, cleanup and drawing down through it.
 * children_ is sorted lazily by z order, then arrival: the first sorted_ entries are in order, and
 * ensureOrder() must run before code relies on the rest. tags_ indexes the same children, so the
 * z, arrival or tag of a child may change only while it is out of the index. Hooks can alter the
 * tree during a walk, so the lifecycle walks use held snapshots and test the parent again.
 * Schedules and actions live in the director's subsystems.
 */
#include "kite/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <typeinfo>
#include <unordered_set>

#include "kite/actions/Action.h"
#include "kite/actions/ActionManager.h"
#include "kite/base/Log.h"
#include "kite/base/SmallVector.h"
#include "kite/input/Touch.h"
#include "kite/render/CharMapLabel.h"
#include "kite/render/NineSliceSprite.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/ColorLayer.h"
#include "kite/scene/Director.h"
#include "kite/scene/Layer.h"
#include "kite/scene/RenderContext.h"
#include "kite/scene/Scheduler.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/Menu.h"
#include "kite/ui/SpriteMenuItem.h"

namespace kite {

namespace {

unsigned long long g_arrival = 0;
// The room a node's child list gets with its first child.
const size_t kFirstChildren = 4;

// The children held while their hooks run (a few need no allocation).
typedef SmallVector<RefPtr<Node>, 8> HeldChildren;

bool before(const Node* a, const Node* b) {
    if (a->zOrder() != b->zOrder()) return a->zOrder() < b->zOrder();
    return a->arrival() < b->arrival();
}

// Holds a node for the length of a tree change, unless its destruction has
// already begun (a destructor may still take its children out).
class TreeHold {
public:
    explicit TreeHold(Node* n) : n_(n && n->retainCount() > 0 ? n : nullptr) {
        if (n_) n_->retain();
    }
    // This can be the last hold, so the node may die here. The methods that use a TreeHold declare
    // it ahead of their other holds; locals are destroyed in reverse order, so it goes last.
    ~TreeHold() {
        if (n_) n_->release();
    }
    TreeHold(const TreeHold&) = delete;
    TreeHold& operator=(const TreeHold&) = delete;

private:
    Node* n_;
};

}  // namespace

// The address breaks ties, which replaceChild() and setArrival() can create; without it std::set
// would take two tied children for duplicates and keep one.
bool Node::ChildOrder::operator()(const Node* a, const Node* b) const {
    if (before(a, b)) return true;
    if (before(b, a)) return false;
    return a < b;
}

namespace {
constexpr size_t kManyLayoutNames = 65536;
}  // namespace

const std::string* Node::layoutName(const std::string& name) {
    // Main thread only, as the tree. Never emptied: nodes of any age point into it.
    static std::unordered_set<std::string>* names = new std::unordered_set<std::string>();
    if (name.empty()) return nullptr;
    // Equal names share one stored string, and an unordered_set does not move its elements when it
    // rehashes, so the returned pointer stays valid.
    auto at = names->insert(name);
    if (at.second && names->size() == kManyLayoutNames)
        log("Node: %zu distinct layout names; each further one is kept for the run as well", kManyLayoutNames);
    return &*at.first;
}

Node::Node() = default;

Node::~Node() {
    Director* d = held_ ? Director::existing() : nullptr;
    if (d) {
        d->scheduler()->unscheduleAll(this);
        d->actionManager()->removeAllActionsFromTarget(this);
    }
    tags_.reset();
    std::vector<Node*> kids;
    // The list is emptied first and parent_ is cleared before the release, so a child held
    // elsewhere lives on without a pointer to this dead node. No exit or cleanup hooks run here.
    kids.swap(children_);
    sorted_ = 0;
    for (Node* c : kids) {
        c->parent_ = nullptr;
        c->release();
    }
}

bool Node::init() { return true; }

// ---- Children

void Node::ensureOrder() const {
    // Sorting the tail and merging is cheaper than a full sort: 3 children appended out of order
    // to 100 sorted ones need a sort of 3 and one merge.
    if (sorted_ >= children_.size()) return;
    const auto mid = children_.begin() + static_cast<std::ptrdiff_t>(sorted_);
    std::sort(mid, children_.end(), ChildOrder());
    std::inplace_merge(children_.begin(), mid, children_.end(), ChildOrder());
    sorted_ = children_.size();
}

// Gives the list size when the child is not found. The range search compares keys alone, so tied
// children fall into one range and find() picks the right one by address.
size_t Node::positionOf(const Node* child) const {
    ensureOrder();
    auto range = std::equal_range(children_.begin(), children_.end(), child, before);
    auto it = std::find(range.first, range.second, child);
    if (it == range.second) it = std::find(children_.begin(), children_.end(), child);  // keys changed in place
    return static_cast<size_t>(it - children_.begin());
}

namespace {
// Engine classes that keep Node's own onCleanup (none of them overrides it):
// cleaning one up only stops its actions and schedules, then its children's.
// A class that comes to override onCleanup must leave this list.
bool cleansUpAsANode(const Node* n) {
    // By address: a class seen through another type_info object only takes the long way.
    const std::type_info* t = &typeid(*n);
    // The exact type counts, not inheritance: a subclass of Sprite does not match, as it may have
    // an onCleanup of its own.
    return t == &typeid(Node) || t == &typeid(Sprite) || t == &typeid(TtfLabel) || t == &typeid(Menu) ||
           t == &typeid(SpriteMenuItem) || t == &typeid(ControlButton) || t == &typeid(NineSliceSprite) ||
           t == &typeid(CharMapLabel) || t == &typeid(Layer) || t == &typeid(ColorLayer);
}
}  // namespace

// Keeps the rule that a busy node has busy ancestors with busyBelow_ set. The walk can therefore
// stop at the first ancestor that is already busy, but sets its busyBelow_ first, since that one
// may have been busy on its own account.
void Node::markBusy() {
    busy_ = true;
    for (Node* p = parent_; p; p = p->parent_) {
        p->busyBelow_ = true;
        if (p->busy_) break;  // and so are its ancestors
        p->busy_ = true;
    }
}

void Node::indexChild(Node* child) {
    // A class not known to clean up like a plain node counts as busy, so that the onCleanup() walk
    // does not pass it over.
    if (!child->busy_ && !cleansUpAsANode(child)) child->busy_ = true;
    if (child->busy_) {
        busyBelow_ = true;
        if (!busy_) markBusy();
    }
    // Must be worked out before the push. With z values 0, 0, 5 a new child of z 5 extends the
    // sorted part; one of z 0 waits at the end for ensureOrder().
    const bool inOrder = sorted_ == children_.size() && (children_.empty() || !before(child, children_.back()));
    if (children_.capacity() == 0) children_.reserve(kFirstChildren);
    children_.push_back(child);
    if (inOrder) sorted_ = children_.size();
    tagIn(child);
}

void Node::tagIn(Node* child) {
    if (child->tag_ == kNoTag) return;
    if (!tags_) tags_.reset(new std::unordered_map<int, TagSlot>());
    // The slot's first is the foremost child with this tag in child order; rest holds the others
    // and is made once a tag is shared. Adding a z -1 child beside a z 0 one moves the old first
    // into rest.
    TagSlot& slot = (*tags_)[child->tag_];
    if (!slot.first) {
        slot.first = child;
        return;
    }
    if (!slot.rest) slot.rest.reset(new std::set<Node*, ChildOrder>());
    if (ChildOrder()(child, slot.first)) {
        slot.rest->insert(slot.first);
        slot.first = child;
    } else {
        slot.rest->insert(child);
    }
}

// Needs the child's tag, z and arrival as they were at tagIn(), because rest finds it by those
// keys. When first leaves, the next in order takes its place, so childByTag() need not search.
void Node::tagOut(Node* child) {
    if (child->tag_ == kNoTag || !tags_) return;
    auto t = tags_->find(child->tag_);
    if (t == tags_->end()) return;
    TagSlot& slot = t->second;
    if (slot.first != child) {
        if (slot.rest) slot.rest->erase(child);
        return;
    }
    if (!slot.rest || slot.rest->empty()) {
        tags_->erase(t);
        return;
    }
    slot.first = *slot.rest->begin();
    slot.rest->erase(slot.rest->begin());
}

void Node::unindexChild(Node* child) {
    tagOut(child);
    const size_t at = positionOf(child);
    if (at >= children_.size()) return;
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(at));
    sorted_ = children_.size();
}

void Node::addChild(Node* child) {
    if (!child) {
        log("Node: a null child is refused");
        return;
    }
    addChild(child, child->z_, child->tag_);
}

void Node::addChild(Node* child, int z) {
    if (!child) {
        log("Node: a null child is refused");
        return;
    }
    addChild(child, z, child->tag_);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) {
        log("Node: a null child is refused");
        return;
    }
    if (child->parent_) {
        log("Node: a child that already has a parent is refused (tag %d)", child->tag_);
        return;
    }
    // Walks up from this node: adding an ancestor, or the node itself, would close a loop and the
    // walks along parent_ would not end.
    for (Node* p = this; p; p = p->parent_) {
        if (p == child) {
            log("Node: a node cannot be its own descendant; refused");
            return;
        }
    }
    child->retain();
    child->z_ = z;
    child->tag_ = tag;
    child->arrival_ = ++g_arrival;
    child->parent_ = this;
    indexChild(child);
    // A running parent sends both hooks at once; otherwise the child enters with the parent's own
    // onEnter() walk.
    if (running_) {
        child->onEnter();
        child->onEnterFinished();
    }
}

void Node::setTag(int tag) {
    if (tag == tag_) return;
    if (!parent_) {
        tag_ = tag;
        return;
    }
    Node* p = parent_;
    p->tagOut(this);
    tag_ = tag;
    p->tagIn(this);
}

Node* Node::childByTag(int tag) const {
    if (tag == kNoTag) {
        ensureOrder();
        for (Node* c : children_)
            if (c->tag_ == tag) return c;
        return nullptr;
    }
    if (!tags_) return nullptr;
    auto t = tags_->find(tag);
    return t == tags_->end() ? nullptr : t->second.first;
}

int Node::indexOfChild(const Node* child) const {
    if (!child || child->parent_ != this) return -1;
    const size_t at = positionOf(child);
    return at < children_.size() ? static_cast<int>(at) : -1;
}

void Node::exitOnce() {
    if (exiting_ || !running_) return;
    RefPtr<Node> keep(this);
    exitHeld();
}

void Node::exitHeld() {
    if (exiting_ || !running_) return;
    // Stops a nested exit while the hook runs. running_ is cleared by Node::onExit(), so an
    // override has to call it. Nothing here retains the node; that is the caller's job, and
    // exitOnce() does it for callers without a hold.
    exiting_ = true;
    onExit();
    exiting_ = false;
}

void Node::detachChild(Node* child, bool cleanup) {
    if (child->detaching_) return;  // already on its way out (a hook removed it again)
    TreeHold self(this);            // a hook may drop the last other hold of this node
    RefPtr<Node> keep(child);       // the hooks may take the child out (and let go of it)
    child->detaching_ = true;
    if (running_) child->exitHeld();
    // With cleanup false, the schedules and actions paused by the exit survive and resume when the
    // child enters again.
    if (cleanup) child->onCleanup();
    child->detaching_ = false;
    // A child that the hooks took out has already lost this node's reference; going on would
    // release it twice.
    if (child->parent_ != this) return;
    unindexChild(child);
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = childByTag(tag);
    if (!child) {
        log("Node: no child with tag %d to remove", tag);
        return;
    }
    removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    TreeHold self(this);
    ensureOrder();
    // First every child's hooks, in child order, each child marked as on its way out ...
    const HeldChildren snapshot(children_.begin(), children_.end());
    std::vector<Node*> marked;
    marked.reserve(snapshot.size());
    for (const RefPtr<Node>& c : snapshot) {
        if (c->parent_ != this || c->detaching_) continue;
        c->detaching_ = true;
        marked.push_back(c.get());
        if (running_) c->exitHeld();
        if (cleanup) c->onCleanup();
    }
    // ... then one pass takes out those that are still here (hooks may have moved some).
    for (Node* c : marked) c->detaching_ = false;
    ensureOrder();
    // Sorted by address for the binary search in the single pass below, which replaces one list
    // erase per child. Children that the hooks added are not marked and stay.
    std::sort(marked.begin(), marked.end(), std::less<Node*>());
    std::vector<Node*> gone;
    gone.reserve(marked.size());
    auto out = std::remove_if(children_.begin(), children_.end(), [&](Node* c) {
        const bool wasMarked = std::binary_search(marked.begin(), marked.end(), c, [](const Node* a, const Node* b) {
            return a < b;
        });
        if (wasMarked) gone.push_back(c);
        return wasMarked;
    });
    (void)out;
    children_.erase(out, children_.end());
    sorted_ = children_.size();
    for (Node* c : gone) {
        tagOut(c);
        c->parent_ = nullptr;
        c->release();
    }
}

void Node::removeFromParent(bool cleanup) {
    if (!parent_) return;
    TreeHold self(this);
    parent_->removeChild(this, cleanup);
}

bool Node::replaceChild(Node* oldChild, Node* newChild, bool cleanup) {
    if (!oldChild || oldChild->parent_ != this) {
        log("Node: replaceChild of a node that is not a child; refused");
        return false;
    }
    if (!newChild || newChild->parent_ || newChild == oldChild) {
        log("Node: replaceChild with a null node or one that has a parent; refused");
        return false;
    }
    for (Node* p = this; p; p = p->parent_) {
        if (p == newChild) {
            log("Node: a node cannot be its own descendant; refused");
            return false;
        }
    }
    TreeHold self(this);
    // Read before the old child leaves. The old arrival gives the new child the same place:
    // replacing 5 among arrivals 4, 5, 6 of one z keeps it in the middle, where addChild() would
    // put it last. The new child keeps its own tag.
    const int z = oldChild->z_;
    const unsigned long long arrival = oldChild->arrival_;
    RefPtr<Node> keepNew(newChild);
    detachChild(oldChild, cleanup);
    // The old child has been through detachChild() by now, so false here does not mean that
    // nothing changed.
    if (newChild->parent_) {
        log("Node: replaceChild: a hook gave the new child another parent; not added");
        return false;
    }
    newChild->retain();
    newChild->z_ = z;
    newChild->arrival_ = arrival;
    newChild->parent_ = this;
    indexChild(newChild);
    if (running_) {
        newChild->onEnter();
        newChild->onEnterFinished();
    }
    return true;
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) return;
    unindexChild(child);
    child->z_ = z;
    // A fresh arrival moves the child behind its equals, even when z stays the same.
    child->arrival_ = ++g_arrival;
    indexChild(child);
}

void Node::setZOrder(int z) {
    if (parent_)
        parent_->reorderChild(this, z);
    else
        z_ = z;
}

void Node::setArrival(unsigned long long arrival) {
    // Raises the shared counter so that children added later still sort after this one: with the
    // counter at 10, setting 50 makes the next arrival 51.
    if (arrival > g_arrival) g_arrival = arrival;
    if (!parent_) {
        arrival_ = arrival;
        return;
    }
    Node* p = parent_;
    p->unindexChild(this);
    arrival_ = arrival;
    p->indexChild(this);
}

// ---- Geometry

AffineTransform Node::nodeToParentTransform() const {
    const Point ap = anchorInPoints();
    Point pos = position_;
    // Cancels the anchor offset subtracted below. With an anchor at (50, 20) points, position (10,
    // 10) and no scale or rotation, the corner lands at (10, 10); without this it lands at (-40,
    // -10).
    if (ignoreAnchor_) pos += ap;
    float cr = 1.0f, sr = 0.0f;
    if (rotation_ != 0.0f) {
        const double rad = -static_cast<double>(rotation_) * 3.14159265358979323846 / 180.0;  // clockwise
        cr = static_cast<float>(std::cos(rad));
        sr = static_cast<float>(std::sin(rad));
    }
    // At rotation 90 and scale 1, a is 0 and b is -1, so the x axis turns to (0, -1), which is
    // clockwise with y upward.
    const float a = cr * scaleX_, b = sr * scaleX_, c = -sr * scaleY_, d = cr * scaleY_;
    return AffineTransform::make(a, b, c, d, pos.x - (a * ap.x + c * ap.y), pos.y - (b * ap.x + d * ap.y));
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().after(t);
    return t;
}

AffineTransform Node::worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }

Rect Node::boundingBox() const { return nodeToParentTransform().apply(Rect(Point(0, 0), size_)); }

Point Node::toNodeSpace(const Point& worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Point Node::toWorldSpace(const Point& nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Point Node::touchToNodeSpace(const Touch* touch) const {
    if (!touch) return Point();
    return toNodeSpace(touch->location());
}

// ---- Lifecycle

void Node::onEnter() {
    // Set before the walk, so a child added by a hook meanwhile enters through addChild(); it is
    // missing from the snapshot and does not enter twice.
    running_ = true;
    resumeSchedulesAndActions();
    ensureOrder();
    const HeldChildren snapshot(children_.begin(), children_.end());
    // The snapshot's references keep the children alive if a hook removes them, and the parent
    // test skips those.
    for (const RefPtr<Node>& c : snapshot)
        if (c->parent_ == this) c->onEnter();
}

void Node::onEnterFinished() {
    ensureOrder();
    const HeldChildren snapshot(children_.begin(), children_.end());
    for (const RefPtr<Node>& c : snapshot)
        if (c->parent_ == this) c->onEnterFinished();
}

void Node::onExit() {
    ensureOrder();
    const HeldChildren snapshot(children_.begin(), children_.end());
    // Children exit first, while this node still counts as running.
    for (const RefPtr<Node>& c : snapshot)
        if (c->parent_ == this) c->exitHeld();
    pauseSchedulesAndActions();
    running_ = false;
}

void Node::onCleanup() {
    if (held_) {
        stopAllActions();
        unscheduleAll();
    }
    // Children with nothing to stop (most rows and cells leaving a list) are
    // left as they are: no snapshot of them is held, and no walk asks them.
    if (!busyBelow_ && Director::existing()) return;
    ensureOrder();
    const HeldChildren snapshot(children_.begin(), children_.end());
    for (const RefPtr<Node>& c : snapshot)
        if (c->parent_ == this) c->onCleanup();
}

// ---- Drawing

void Node::draw(RenderContext&) {}

void Node::visit(RenderContext& context) {
    if (!visible_) return;
    ensureOrder();
    const AffineTransform saved = context.push(nodeToParentTransform());
    size_t i = 0;
    // Children are drawn around the node itself: z -1 comes before draw(), z 0 and 3 after it. The
    // list is walked by index with no holds, so drawing must not add or remove children.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(context);
    draw(context);
    for (; i < children_.size(); ++i) children_[i]->visit(context);
    context.pop(saved);
}

// ---- Click sounds

void Node::setSoundDelegate(NodeSoundDelegate* delegate) { soundDelegate_ = delegate; }

void Node::setSoundFile(std::string) {}

void Node::executePlaySound(Node*) {}

// ---- Schedules

void Node::schedule(TickHandler handler, float interval, unsigned int repeat, float delay) {
    // A node that is not running registers its handler paused, and onEnter() resumes it.
    Director::getInstance()->scheduler()->schedule(this, handler, interval, repeat, delay, !running_);
}

void Node::schedule(TickHandler handler, float interval) {
    schedule(handler, interval, kRepeatForever, 0.0f);
}

void Node::scheduleOnce(TickHandler handler, float delay) { schedule(handler, 0.0f, 0, delay); }

void Node::unschedule(TickHandler handler) {
    // Looks for an existing director, so that stopping something does not make one.
    if (Director* d = Director::existing()) d->scheduler()->unschedule(this, handler);
}

void Node::unscheduleAll() {
    if (Director* d = Director::existing()) d->scheduler()->unscheduleAll(this);
}

bool Node::isScheduled(TickHandler handler) const {
    Director* d = Director::existing();
    return d && d->scheduler()->isScheduled(const_cast<Node*>(this), handler);
}

void Node::scheduleFrameUpdate() { schedule(KITE_TICK(Node::frameUpdate), 0.0f); }

void Node::unscheduleFrameUpdate() { unschedule(KITE_TICK(Node::frameUpdate)); }

void Node::frameUpdate(float) {}

void Node::pauseSchedulesAndActions() {
    if (Director* d = Director::existing()) {
        d->scheduler()->pauseTarget(this);
        d->actionManager()->pauseTarget(this);
    }
}

void Node::resumeSchedulesAndActions() {
    if (Director* d = Director::existing()) {
        d->scheduler()->resumeTarget(this);
        d->actionManager()->resumeTarget(this);
    }
}

// ---- Actions

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Node: runAction with a null action is ignored");
        return nullptr;
    }
    // As with schedules, an action given to a node that is not running waits for onEnter().
    Director::getInstance()->actionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    if (Director* d = Director::existing()) d->actionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // An action that belongs to another node is left alone.
    if (!action || action->target() != this) return;
    if (Director* d = Director::existing()) d->actionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (Director* d = Director::existing()) d->actionManager()->removeActionByTag(tag, this);
}

Action* Node::actionByTag(int tag) const {
    Director* d = Director::existing();
    return d ? d->actionManager()->actionByTag(tag, const_cast<Node*>(this)) : nullptr;
}

size_t Node::runningActionCount() const {
    Director* d = Director::existing();
    return d ? d->actionManager()->runningActionCount(const_cast<Node*>(this)) : 0;
}

}  // namespace kite
