#include "kite/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "kite/actions/Action.h"
#include "kite/actions/ActionManager.h"
#include "kite/scene/Director.h"
#include "kite/scene/RenderContext.h"
#include "kite/base/Log.h"
#include "kite/scene/Scheduler.h"
#include "kite/input/Touch.h"

namespace kite {

namespace {

unsigned long long g_arrival = 0;

bool before(const Node* a, const Node* b) {
    if (a->zOrder() != b->zOrder()) return a->zOrder() < b->zOrder();
    return a->arrival() < b->arrival();
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    if (Director* d = Director::existing()) {
        d->scheduler()->unscheduleAll(this);
        d->actionManager()->removeAllActionsFromTarget(this);
    }
    std::vector<Node*> kids;
    kids.swap(children_);
    for (Node* c : kids) {
        c->parent_ = nullptr;
        c->release();
    }
}

bool Node::init() { return true; }

// ---- Children

void Node::insertSorted(Node* child) {
    auto at = std::upper_bound(children_.begin(), children_.end(), child, before);
    children_.insert(at, child);
}

void Node::resort(Node* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    insertSorted(child);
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
    insertSorted(child);
    if (running_) {
        child->onEnter();
        child->onEnterFinished();
    }
}

Node* Node::childByTag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

int Node::indexOfChild(const Node* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i] == child) return static_cast<int>(i);
    return -1;
}

void Node::exitOnce() {
    if (exiting_ || !running_) return;
    RefPtr<Node> keep(this);
    exiting_ = true;
    onExit();
    exiting_ = false;
}

void Node::detachChild(Node* child, bool cleanup) {
    if (child->detaching_) return;  // already on its way out (a hook removed it again)
    RefPtr<Node> keep(child);       // the hooks may take the child out (and let go of it)
    child->detaching_ = true;
    if (running_) child->exitOnce();
    if (cleanup) child->onCleanup();
    child->detaching_ = false;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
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
    const std::vector<RefPtr<Node>> snapshot(children_.begin(), children_.end());
    for (const RefPtr<Node>& c : snapshot)
        if (c->parent_ == this) detachChild(c.get(), cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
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
    const int z = oldChild->z_;
    const unsigned long long arrival = oldChild->arrival_;
    RefPtr<Node> keepNew(newChild);
    detachChild(oldChild, cleanup);
    newChild->retain();
    newChild->z_ = z;
    newChild->arrival_ = arrival;
    newChild->parent_ = this;
    insertSorted(newChild);
    if (running_) {
        newChild->onEnter();
        newChild->onEnterFinished();
    }
    return true;
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) return;
    child->z_ = z;
    child->arrival_ = ++g_arrival;
    resort(child);
}

void Node::setZOrder(int z) {
    if (parent_)
        parent_->reorderChild(this, z);
    else
        z_ = z;
}

void Node::setArrival(unsigned long long arrival) {
    arrival_ = arrival;
    if (arrival > g_arrival) g_arrival = arrival;
    if (parent_) parent_->resort(this);
}

// ---- Geometry

AffineTransform Node::nodeToParentTransform() const {
    const Point ap = anchorInPoints();
    Point pos = position_;
    if (ignoreAnchor_) pos += ap;
    float cr = 1.0f, sr = 0.0f;
    if (rotation_ != 0.0f) {
        const double rad = -static_cast<double>(rotation_) * 3.14159265358979323846 / 180.0;  // clockwise
        cr = static_cast<float>(std::cos(rad));
        sr = static_cast<float>(std::sin(rad));
    }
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
    running_ = true;
    resumeSchedulesAndActions();
    const std::vector<RefPtr<Node>> snapshot(children_.begin(), children_.end());
    for (const RefPtr<Node>& c : snapshot)
        if (c->parent_ == this) c->onEnter();
}

void Node::onEnterFinished() {
    const std::vector<RefPtr<Node>> snapshot(children_.begin(), children_.end());
    for (const RefPtr<Node>& c : snapshot)
        if (c->parent_ == this) c->onEnterFinished();
}

void Node::onExit() {
    const std::vector<RefPtr<Node>> snapshot(children_.begin(), children_.end());
    for (const RefPtr<Node>& c : snapshot)
        if (c->parent_ == this) c->exitOnce();
    pauseSchedulesAndActions();
    running_ = false;
}

void Node::onCleanup() {
    stopAllActions();
    unscheduleAll();
    const std::vector<RefPtr<Node>> snapshot(children_.begin(), children_.end());
    for (const RefPtr<Node>& c : snapshot)
        if (c->parent_ == this) c->onCleanup();
}

// ---- Drawing

void Node::draw(RenderContext&) {}

void Node::visit(RenderContext& context) {
    if (!visible_) return;
    const AffineTransform saved = context.push(nodeToParentTransform());
    size_t i = 0;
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
    Director::getInstance()->scheduler()->schedule(this, handler, interval, repeat, delay, !running_);
}

void Node::schedule(TickHandler handler, float interval) {
    schedule(handler, interval, kRepeatForever, 0.0f);
}

void Node::scheduleOnce(TickHandler handler, float delay) { schedule(handler, 0.0f, 0, delay); }

void Node::unschedule(TickHandler handler) {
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
    Director::getInstance()->actionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    if (Director* d = Director::existing()) d->actionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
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
