/*
 * Shows one container node through a view and moves it by dragging. The container's position is
 * itself the scroll offset. touchBegan records the start, touchMoved clamps each step and passes
 * it to setContentOffset, which notifies the delegate. Nodes inside the view ask draggedBy whether
 * a touch has turned into a scroll.
 */
#include "kite/ui/ScrollView.h"

#include <algorithm>

namespace kite {

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    ScrollView* v = new ScrollView();
    if (!v->initWithViewSize(viewSize, container)) {
        delete v;
        return nullptr;
    }
    v->autorelease();
    return v;
}

bool ScrollView::init() { return initWithViewSize(Size(200, 200), nullptr); }

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    if (!container) container = Node::create();
    // setContainer() ignores a node that already has a parent, which would leave the view without
    // a container.
    if (!container || container->parent()) return false;
    setContainer(container);
    setViewSize(viewSize);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(0);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_.get() || container->parent()) return;
    if (container_) removeChild(container_.get(), true);
    container_ = container;
    // With the anchor at (0, 0) the position is the content's corner, as the offset limits assume.
    container_->setIgnoresAnchorForPosition(true);
    container_->setAnchor(Point(0, 0));
    container_->setPosition(0, 0);
    addChild(container_.get());
}

void ScrollView::setViewSize(const Size& size) {
    viewSize_ = size;
    // Calls the Node version on purpose: this class's own setContentSize() resizes the container,
    // not the view.
    Node::setContentSize(size);
}

void ScrollView::setContentSize(const Size& size) {
    if (container_) container_->setContentSize(size);
}

Size ScrollView::containerSize() const { return container_ ? container_->contentSize() : Size(); }

void ScrollView::setContentOffset(const Point& offset, bool) {
    if (!container_) return;
    container_->setPosition(offset);
    onOffsetChanged();
    RefPtr<ScrollView> hold(this);
    if (auto d = delegate_.call()) d->scrollViewDidScroll(this);
}

Point ScrollView::contentOffset() const { return container_ ? container_->position() : Point(); }

// The lowest offset shows the far end of the content: a view 200 wide with content 500 wide at
// scale 1 gives 200 - 500 = -300, so x runs from -300 to 0.
Point ScrollView::minContainerOffset() const {
    if (!container_) return Point();
    const Size c = container_->contentSize();
    return Point(viewSize_.width - c.width * container_->scaleX(), viewSize_.height - c.height * container_->scaleY());
}

Point ScrollView::maxContainerOffset() const { return Point(0, 0); }

Rect ScrollView::visibleRect() const {
    // Taking the minimum and the absolute difference of two corners keeps the size positive even
    // when an ancestor flips an axis.
    const Point a = toWorldSpace(Point(0, 0));
    const Point b = toWorldSpace(Point(viewSize_.width, viewSize_.height));
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

bool ScrollView::touchBegan(Touch* touch) {
    if (!touch || dragging_) return false;
    for (const Node* n = this; n; n = n->parent())
        if (!n->isVisible()) return false;
    if (!visibleRect().containsPoint(touch->location())) return false;
    dragging_ = true;
    // Reset here and not at the end of the drag, so a menu handling the same touch's end can still
    // ask draggedBy.
    movedFar_ = false;
    touch_ = touch;
    lastStep_ = Point();
    touchStart_ = touch->location();
    return true;
}

void ScrollView::touchMoved(Touch* touch) {
    if (!dragging_ || !touch || !container_) return;
    // Measured from the start point and before the direction filter; once set, it stays set even
    // if the finger comes back.
    if (touch->location().distance(touchStart_) > kDragThreshold) movedFar_ = true;
    Point d = touch->delta();
    if (direction_ == ScrollDirection::Horizontal) d.y = 0;
    if (direction_ == ScrollDirection::Vertical) d.x = 0;
    if (direction_ == ScrollDirection::None) return;
    const Point lo = minContainerOffset();
    const Point hi = maxContainerOffset();
    Point p = contentOffset() + d;
    // Content smaller than the view: min is above max, and the content keeps to min.
    p.x = lo.x > hi.x ? lo.x : std::min(std::max(p.x, lo.x), hi.x);
    // With limits -300 and 0, -350 becomes -300. Content 120 high in a view of 200 has a minimum
    // of 80, above 0, and stays at 80.
    p.y = lo.y > hi.y ? lo.y : std::min(std::max(p.y, lo.y), hi.y);
    // Taken before the move, since afterwards the difference would be zero.
    lastStep_ = p - contentOffset();
    if (p != contentOffset()) setContentOffset(p);
}

void ScrollView::endDrag() {
    if (!dragging_) return;
    // Cleared first, so a second end from within the delegate does nothing.
    dragging_ = false;
    RefPtr<ScrollView> hold(this);
    if (auto d = delegate_.call()) d->scrollViewDidScroll(this);
}

void ScrollView::touchEnded(Touch*) { endDrag(); }

// The comparison with touch_ keeps a flag left by an earlier touch from counting for another one.
bool ScrollView::draggedFar(const Touch* touch) const { return movedFar_ && touch && touch_.get() == touch; }

bool ScrollView::draggedBy(const Node* node, const Touch* touch) {
    // Starts at the parent, so a scroll view passed in is not asked about itself; with nested
    // views one dragged ancestor is enough.
    for (const Node* n = node ? node->parent() : nullptr; n; n = n->parent())
        if (const auto* view = dynamic_cast<const ScrollView*>(n))
            if (view->draggedFar(touch)) return true;
    return false;
}

void ScrollView::touchCancelled(Touch*) { endDrag(); }

}  // namespace kite
