#include "kite/testing/UiTestDriver.h"

#include "kite/testing/TouchDriver.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/MenuItem.h"

namespace kite {

Point UiTestDriver::worldCentre(const Node* node) {
    if (!node) return Point();
    const Size s = node->contentSize();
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
    const Point outside = button->toWorldSpace(Point(button->contentSize().width * 2 + 10, 0));
    TouchDriver::begin(c, touchId);
    TouchDriver::move(outside, touchId);
    TouchDriver::end(outside, touchId);
}

Node* UiTestDriver::widgetFor(Node* root, const Object* owner, const LayoutDeclaration::Handler& handler,
                              bool visibleOnly) {
    if (visibleOnly && !root->isVisible()) return nullptr;
    if (handler.control) {
        if (auto* b = dynamic_cast<ControlButton*>(root))
            if (b->hasTargetAction(owner, handler.controlHandler, kControlEventTouchUpInside)) return b;
    } else if (auto* item = dynamic_cast<MenuItem*>(root)) {
        if (item->target() == owner && item->selector() == handler.menu) return item;
    }
    for (Node* child : root->children())
        if (Node* found = widgetFor(child, owner, handler, visibleOnly)) return found;
    return nullptr;
}

}  // namespace kite
