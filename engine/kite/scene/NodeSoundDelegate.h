// The click-sound hook that a node may hold (menu items and buttons use it).
//
// The engine only keeps the slot: Node::setSoundDelegate() retains one, and
// subclasses of Node that play click sounds (menu items, buttons) create the
// delegate of their kind and call execute() from executePlaySound().
#pragma once

#include "kite/base/Object.h"

namespace kite {

class Node;

class NodeSoundDelegate : public Object {
public:
    // Plays the click sound for `sender`, the clicked node. Nothing by default.
    virtual void execute(Node* sender);
};

}  // namespace kite
