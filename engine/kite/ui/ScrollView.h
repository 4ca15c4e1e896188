// A scroll view: a window of view size onto a container that moves under it.
//
// Rules of the engine:
//  - The container is a child whose position is the content offset (its corner
//    (0, 0) in the view's space). containerSize()/setContentSize() are the
//    container's size; the node's own contentSize() is the view size.
//  - Offsets: the maximum container offset is (0, 0) and the minimum is
//    (view width - content width, view height - content height), each content
//    length scaled by the container's scale. The minimum y shows the top of the
//    content at the top of the view. setContentOffset() does not clamp (callers
//    may place the container anywhere); dragging clamps to min..max.
//  - Every offset change, set or dragged, tells the delegate (did-scroll) at once.
//    The finger's release (or a cancel) tells it once more, no longer dragging,
//    so a pager can settle on a page. lastStep() is the offset change of the
//    latest move of the finger (zero when that move changed nothing, and zero
//    from the touch's begin): a finger that rested before its release
//    answers a step below one point.
//  - visibleRect() is the view's rectangle in world space.
//  - The view retains its container: clearing the view's children (which takes
//    the container out) leaves a container that still answers offsets.
//  - Touch: one-by-one at priority 0, swallowing unless switched off. A touch
//    inside the visible rectangle of a visible, touch-enabled view is claimed;
//    moves drag the container along the allowed direction (clamped).
//  - Drags and taps: a touch the view tracks whose finger went farther than
//    kDragThreshold from where it began dragged the view: it is no tap. Menus
//    inside the view (or a table view's cells) ask draggedBy(): a touch that
//    dragged a scroll view holding them presses nothing.
#pragma once

#include "kite/base/WeakInterface.h"
#include "kite/input/Touch.h"
#include "kite/scene/Layer.h"

namespace kite {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
    virtual void scrollViewDidZoom(ScrollView* view) = 0;
};

enum class ScrollDirection { None = -1, Horizontal = 0, Vertical = 1, Both = 2 };

class ScrollView : public Layer {
public:
    KITE_CREATE(ScrollView)
    // A new container is made when none is given.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    bool initWithViewSize(const Size& viewSize, Node* container);

    void setContainer(Node* container);
    Node* container() const { return container_.get(); }
    void setDirection(ScrollDirection d) { direction_ = d; }
    ScrollDirection direction() const { return direction_; }
    void setViewSize(const Size& size);
    const Size& viewSize() const { return viewSize_; }
    void setContentSize(const Size& size) override;
    Size containerSize() const;

    // Animated offsets are not supported yet: the offset is set at once.
    virtual void setContentOffset(const Point& offset, bool animated = false);
    Point contentOffset() const;
    Point minContainerOffset() const;
    Point maxContainerOffset() const;
    Rect visibleRect() const;

    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* delegate() const { return delegate_.get(); }
    bool isDragging() const { return dragging_; }
    // The finger travel, in points, beyond which a touch drags the view.
    static constexpr float kDragThreshold = 5.0f;
    // True when the touch is the one the view tracks (or tracked last) and it dragged the view.
    bool draggedFar(const Touch* touch) const;
    // True when the touch dragged a scroll view that holds the node.
    static bool draggedBy(const Node* node, const Touch* touch);
    Point lastStep() const { return lastStep_; }

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

protected:
    // After every offset change, before the delegate is told.
    virtual void onOffsetChanged() {}
    bool touchMovedFar() const { return movedFar_; }

private:
    // The drag ends: the delegate hears of it once.
    void endDrag();
    RefPtr<Node> container_;  // a child, held also when someone clears the view's children
    ScrollDirection direction_ = ScrollDirection::Both;
    Size viewSize_;
    WeakInterface<ScrollViewDelegate> delegate_;  // weak: the window that holds the view
    bool dragging_ = false;
    bool movedFar_ = false;
    WeakRef<Touch> touch_;  // the touch tracked last
    Point touchStart_;
    Point lastStep_;
};

}  // namespace kite
