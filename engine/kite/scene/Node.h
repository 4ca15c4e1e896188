// The node: the element of the scene tree.
//
// Rules of the engine:
//  - Children are kept in z order, then arrival order: every child gets a fresh
//    arrival number when it is added, so of two children with the same z the
//    later one is above (after) the earlier. replaceChild() gives the new child
//    the old child's z and arrival number, so it takes the old child's index.
//    setArrival() sets the number explicitly.
//  - A parent retains its children. A child that already has a parent is
//    refused (with a log line), as are null and the node itself.
//  - Tags: kNoTag (-1) unless set; childByTag() returns the first match in
//    child order. A parent keeps an index of its children by tag, so a lookup
//    costs the logarithm of the children of that tag, not a walk of all.
//  - Children added out of order (a z below the last child's) are appended and
//    merged into place when the list is next read, so filling a list of
//    thousands with random z costs n log n, not n squared.
//  - Every operation that changes the tree keeps its node alive for its whole
//    length: a child's hook that removes the parent's window does not free the
//    parent under the loop.
//  - removeAllChildren() runs the exit and cleanup hooks of every child first,
//    in child order (each child still in the list and marked as leaving, so a
//    hook that removes it again does nothing more), then takes them out in one
//    pass: clearing n children costs n, not n squared.
//  - Running: a node is running while it is in the tree of the running scene.
//    onEnter() marks it running, resumes its schedules and actions, then enters
//    its children; onExit() exits the children first, then pauses its own
//    schedules and actions and clears the flag. Adding a child to a running
//    node enters it (onEnter then onEnterFinished); removing a running child
//    exits it. onEnter() may be called again on a running node (it enters the
//    subtree again). Hooks may remove their own node or its siblings: the
//    engine exits a node once per exit, and removing a node that is already on
//    its way out does nothing more.
//  - Schedules and actions of a node are paused while it is not running and
//    resumed on enter (so a schedule made in a constructor starts counting when
//    the node enters a running tree). Non-node targets are never paused by the
//    engine.
//  - Cleanup (onCleanup, run when a node is removed with cleanup, and for
//    scenes that are left for good) stops the node's actions and schedules and
//    those of its subtree. The destructor does the same, so neither the
//    scheduler nor the action manager ever holds a dead node. A node knows
//    whether one of its children, or a node below them, ever had an action or
//    a schedule or is of a class with a cleanup of its own: a subtree without
//    any is left as it is, without a walk.
//  - Geometry: the anchor point is a fraction of the content size. A node's
//    position places its anchor point in the parent, unless the node ignores the
//    anchor for its position (layers and scenes do, see Layer.h): then the
//    position is where its corner (0, 0) goes, and the anchor is only the pivot
//    of scale and rotation. Rotation is in degrees, clockwise. The parent
//    transform is translate(position) · rotate · scale · translate(-anchor in
//    points), and the world transform chains the ancestors' transforms.
//  - Colour and opacity are state on every node (white and 255 by default).
//  - Drawing (see RenderContext.h): visit(context) walks the visible subtree
//    (children below z 0, the node, then the others) with the node's transform
//    multiplied into the context; draw(context) is empty on a plain node. Frames
//    never draw: only a visit into a render texture makes pixels.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "kite/base/AffineTransform.h"
#include "kite/base/Geometry.h"
#include "kite/base/Handler.h"
#include "kite/base/Object.h"
#include "kite/scene/NodeSoundDelegate.h"

namespace kite {

class Action;
class RenderContext;
class Touch;

constexpr int kNoTag = -1;

class Node : public Object {
public:
    KITE_CREATE(Node)
    Node();
    ~Node() override;
    virtual bool init();

    // ---- Children
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    Node* childByTag(int tag) const;
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    // Puts `newChild` in place of `oldChild`: the same index, z and arrival
    // number; `oldChild` is removed (with cleanup when asked). False (and a log
    // line) when oldChild is not a child or newChild cannot be added.
    bool replaceChild(Node* oldChild, Node* newChild, bool cleanup = true);
    // Moves a child to a new z (it becomes the last of that z).
    void reorderChild(Node* child, int z);

    Node* parent() const { return parent_; }  // cannot dangle: a parent clears it before it lets go
    const std::vector<Node*>& children() const {
        ensureOrder();
        return children_;
    }
    size_t childCount() const { return children_.size(); }
    // The index of a child in the children list, or -1.
    int indexOfChild(const Node* child) const;

    int tag() const { return tag_; }
    // In a parent this also moves the node in the parent's tag index.
    void setTag(int tag);
    int zOrder() const { return z_; }
    // Sets the z; in a parent this reorders the node (as reorderChild).
    void setZOrder(int z);
    unsigned long long arrival() const { return arrival_; }
    // Sets the arrival number; in a parent this moves the node to its new place.
    void setArrival(unsigned long long arrival);

    // ---- Geometry
    const Point& position() const { return position_; }
    void setPosition(const Point& position) { position_ = position; }
    void setPosition(float x, float y) { position_ = Point(x, y); }
    float positionX() const { return position_.x; }
    float positionY() const { return position_.y; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    const Point& anchor() const { return anchor_; }
    void setAnchor(const Point& anchor) { anchor_ = anchor; }
    Point anchorInPoints() const { return Point(anchor_.x * size_.width, anchor_.y * size_.height); }
    const Size& contentSize() const { return size_; }
    virtual void setContentSize(const Size& size) { size_ = size; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // The uniform scale (scale x; meaningful when both are equal).
    float scale() const { return scaleX_; }
    virtual void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    bool ignoresAnchorForPosition() const { return ignoreAnchor_; }
    void setIgnoresAnchorForPosition(bool ignore) { ignoreAnchor_ = ignore; }

    // The node's rectangle (0, 0, content size) in the parent's space.
    Rect boundingBox() const;
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Point toNodeSpace(const Point& worldPoint) const;
    Point toWorldSpace(const Point& nodePoint) const;
    // The touch's world location in this node's space.
    Point touchToNodeSpace(const Touch* touch) const;

    // ---- Layout names: the member and handler names the layout reader gave
    // this node ("" when none); drivers outside the game find widgets by them.
    // The names are kept once for the whole run (layouts name the same few
    // again and again): a node holds the one copy of its names.
    const std::string& layoutMember() const { return layoutMember_ ? *layoutMember_ : noLayoutName(); }
    void setLayoutMember(const std::string& name) { layoutMember_ = layoutName(name); }
    const std::string& layoutHandler() const { return layoutHandler_ ? *layoutHandler_ : noLayoutName(); }
    void setLayoutHandler(const std::string& name) { layoutHandler_ = layoutName(name); }
    // The one copy of a layout name (the same address for the same text);
    // a name given this way is set without a lookup.
    static const std::string* layoutName(const std::string& name);
    void setLayoutMember(const std::string* kept) { layoutMember_ = kept; }
    void setLayoutHandler(const std::string* kept) { layoutHandler_ = kept; }

    // ---- Visibility, colour and opacity
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    const Color3B& color() const { return color_; }
    virtual void setColor(const Color3B& color) { color_ = color; }
    unsigned char opacity() const { return opacity_; }
    virtual void setOpacity(unsigned char opacity) { opacity_ = opacity; }

    // ---- Lifecycle
    virtual void onEnter();
    // After the entering transition (at once when there is none).
    virtual void onEnterFinished();
    virtual void onExit();
    virtual void onCleanup();
    bool isRunning() const { return running_; }

    // ---- Drawing (into the context's current target; see RenderContext.h)
    virtual void draw(RenderContext& context);
    virtual void visit(RenderContext& context);

    // ---- Click sounds (nothing on a plain node; menu items and buttons override)
    void setSoundDelegate(NodeSoundDelegate* delegate);  // retained
    NodeSoundDelegate* soundDelegate() const { return soundDelegate_.get(); }

    // A retained object slot of the node's owner (a layout keeps its timeline manager here).
    void setUserObject(Object* object) { userObject_ = object; }
    Object* userObject() const { return userObject_.get(); }
    virtual void setSoundFile(std::string file);
    virtual void executePlaySound(Node* sender);

    // ---- Schedules (the director's scheduler, paused while not running)
    void schedule(TickHandler handler, float interval, unsigned int repeat, float delay);
    void schedule(TickHandler handler, float interval = 0.0f);
    void scheduleOnce(TickHandler handler, float delay);
    void unschedule(TickHandler handler);
    void unscheduleAll();
    bool isScheduled(TickHandler handler) const;
    // Calls frameUpdate(dt) every frame.
    void scheduleFrameUpdate();
    void unscheduleFrameUpdate();
    virtual void frameUpdate(float dt);
    // Pause and resume of this node's schedules and actions.
    void pauseSchedulesAndActions();
    void resumeSchedulesAndActions();

    // ---- Actions (the director's action manager, paused while not running)
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* actionByTag(int tag) const;
    size_t runningActionCount() const;

private:
    friend class Director;
    friend class Scheduler;
    friend class ActionManager;
    // Where the scheduler and the action manager keep this node's schedules
    // and actions (each sets and clears its own), so that the node's calls
    // reach them without a lookup.
    struct Held {
        unsigned long long holder = 0;  // the keeper's serial; 0: none
        void* entry = nullptr;
    };
    // Runs onExit() unless the node is not running or already exiting (an exit
    // hook may remove its own node).
    void exitOnce();
    // The same for a node its caller holds.
    void exitHeld();
    // Child order: (z, arrival), then identity.
    struct ChildOrder {
        bool operator()(const Node* a, const Node* b) const;
    };
    void detachChild(Node* child, bool cleanup);
    // Adds a child (already retained, keys set) to the list and the tag index.
    void indexChild(Node* child);
    // Takes a child out of the list and the tag index (the caller releases).
    void unindexChild(Node* child);
    void ensureOrder() const;
    size_t positionOf(const Node* child) const;  // children_.size() when absent

    // What a node's end touches comes first, in a line or two.
    Node* parent_ = nullptr;
    // Retained; sorted by (z, arrival) up to sorted_, the rest appended since.
    mutable std::vector<Node*> children_;
    mutable size_t sorted_ = 0;
    // Children by tag (kNoTag not indexed): the first in child order, and the
    // others of that tag (a set made for a second one).
    struct TagSlot {
        Node* first = nullptr;
        std::unique_ptr<std::set<Node*, ChildOrder>> rest;
    };
    void tagIn(Node* child);
    void tagOut(Node* child);
    // Made when the first child with a tag arrives.
    std::unique_ptr<std::unordered_map<int, TagSlot>> tags_;
    Held scheduleEntry_;
    Held actionEntry_;
    // This node (busy_), or a node below its children (busyBelow_), ever had an
    // action or a schedule or cleans up in a way of its own; set, never cleared
    // while a child that set it may be there.
    void markBusy();
    // Ever given an action or a schedule (set by the keepers, never cleared):
    // a node without has nothing to stop or unschedule at its cleanup or end.
    bool held_ = false;
    bool busy_ = false;
    bool busyBelow_ = false;
    bool visible_ = true;
    bool running_ = false;
    bool exiting_ = false;
    bool detaching_ = false;
    bool ignoreAnchor_ = false;
    unsigned char opacity_ = 255;
    Color3B color_;
    int tag_ = kNoTag;
    int z_ = 0;
    unsigned long long arrival_ = 0;
    RefPtr<NodeSoundDelegate> soundDelegate_;
    RefPtr<Object> userObject_;
    Point position_;
    Point anchor_;
    Size size_;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    static const std::string& noLayoutName() {
        static const std::string none;
        return none;
    }
    const std::string* layoutMember_ = nullptr;  // kept by layoutName() for the run; null: none
    const std::string* layoutHandler_ = nullptr;
};

}  // namespace kite
