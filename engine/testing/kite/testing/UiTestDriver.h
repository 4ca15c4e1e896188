// Test helpers that press widgets the way a finger would: a tap at the world
// centre of the widget, through the director's touch dispatcher, so priorities,
// swallowing, visibility and enabled states all take part.
#pragma once

#include "kite/base/Geometry.h"
#include "kite/base/Object.h"
#include "kite/layout/LayoutDeclaration.h"

namespace kite {

class Node;
class Object;
class MenuItem;
class ControlButton;

class UiTestDriver {
public:
    // The world point at the centre of a node's rectangle.
    static Point worldCentre(const Node* node);
    static void tapNode(const Node* node, int touchId = 0);
    static void pressMenuItem(const MenuItem* item, int touchId = 0);
    static void pressButton(const ControlButton* button, int touchId = 0);
    // A press on the button that is released outside it.
    static void pressButtonReleaseOutside(const ControlButton* button, int touchId = 0);
    // The widget of the tree under `root` (itself included) that calls the
    // owner's declared handler: a menu item or a button pressed inside, or null.
    // With visibleOnly, hidden nodes and all under them are passed over.
    static Node* widgetFor(Node* root, const Object* owner, const LayoutDeclaration::Handler& handler,
                           bool visibleOnly);
    // The node that took a live touch: the last delegate that claimed it (the
    // one that stopped it, when it swallows), or null when no node claimed it.
    static RefPtr<Node> touchTaker(int touchId);
    // The window a node belongs to: the nearest of itself and its ancestors
    // that declares its layout (a box, a page), else the node itself.
    static Node* windowOf(Node* node);
};

}  // namespace kite
