/*
 * Finds widgets in a node tree and presses them by sending touches at world points through
 * TouchDriver. A press calls no handler itself, so whether the widget reacts is decided by touch
 * dispatch. After a touch begins, touchTaker and windowOf can tell which node claimed it and which
 * window that node sits in.
 */
#include "kite/testing/UiTestDriver.h"

#include "kite/input/TouchDispatcher.h"
#include "kite/scene/Director.h"
#include "kite/testing/TouchDriver.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/MenuItem.h"

namespace kite {

Point UiTestDriver::worldCentre(const Node* node) {
    if (!node) return Point();
    const Size s = node->contentSize();
    // The centre is taken in the node's own space, (50, 20) for a 100 x 40 node, then converted to
    // world space.
    return node->toWorldSpace(Point(s.width / 2, s.height / 2));
}

void UiTestDriver::tapNode(const Node* node, int touchId) {
    if (node) TouchDriver::tap(worldCentre(node), touchId);
}

void UiTestDriver::pressMenuItem(const MenuItem* item, int touchId) { tapNode(item, touchId); }

void UiTestDriver::pressButton(const ControlButton* button, int touchId) { tapNode(button, touchId); }

void UiTestDriver::pressButtonReleaseOutside(const ControlButton* button, int touchId) {
    if (!button) return;
    const Point c = worldCentre(button);
    // Twice the width plus 10 puts a 100-wide button's release at local x 210; the 10 keeps the
    // point off the origin even at zero width.
    const Point outside = button->toWorldSpace(Point(button->contentSize().width * 2 + 10, 0));
    TouchDriver::begin(c, touchId);
    TouchDriver::move(outside, touchId);
    TouchDriver::end(outside, touchId);
}

Node* UiTestDriver::widgetFor(Node* root, const Object* owner, const LayoutDeclaration::Handler& handler,
                              bool visibleOnly) {
    // The root must not be null. Returning here skips the whole subtree, so a visible child of a
    // hidden node is not found.
    if (visibleOnly && !root->isVisible()) return nullptr;
    if (handler.control) {
        if (auto* b = dynamic_cast<ControlButton*>(root))
            if (b->hasTargetAction(owner, handler.controlHandler, kControlEventTouchUpInside)) return b;
    } else if (auto* item = dynamic_cast<MenuItem*>(root)) {
        if (item->target() == owner && item->selector() == handler.menu) return item;
    }
    // Depth first, with a parent tested before its children, so the first match in child order
    // wins when several widgets share a handler.
    for (Node* child : root->children())
        if (Node* found = widgetFor(child, owner, handler, visibleOnly)) return found;
    return nullptr;
}

RefPtr<Node> UiTestDriver::touchTaker(int touchId) {
    Director* d = Director::existing();
    if (!d) return RefPtr<Node>();
    const std::vector<RefPtr<Object>> claimers = d->touchDispatcher()->claimersOf(touchId);
    // Walks from the newest claimer back, passing over delegates that are not nodes.
    for (auto it = claimers.rbegin(); it != claimers.rend(); ++it)
        if (Node* n = dynamic_cast<Node*>(it->get())) return RefPtr<Node>(n);
    return RefPtr<Node>();
}

Node* UiTestDriver::windowOf(Node* node) {
    for (Node* n = node; n; n = n->parent())
        if (dynamic_cast<const LayoutDeclarationSource*>(n)) return n;
    // Reached when no ancestor declares a layout; a null node comes back as null.
    return node;
}

}  // namespace kite
