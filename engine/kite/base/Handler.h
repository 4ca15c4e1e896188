// Handler kinds: a target object plus a member function of it.
//
// Whoever keeps a handler keeps its target as Object.h's ownership rule says:
// weakly (menu items, control buttons, call actions, notifications, timeline
// callbacks, schedules of targets that are not nodes) or, where it must keep
// the target alive, retained. A dispatch to a target that died is skipped, and
// the target is retained for the length of the call, so a handler may release
// the last other hold on its own object. An empty member pointer is never called.
#pragma once

#include <functional>

#include "kite/base/Object.h"

namespace kite {

class Node;

typedef void (Object::*TickHandler)(float dt);
typedef void (Object::*CallHandler)();
typedef void (Object::*NodeHandler)(Node* node);
typedef void (Object::*NodeDataHandler)(Node* node, void* data);
typedef void (Object::*ObjectHandler)(Object* object);
typedef void (Object::*ControlHandler)(Object* sender, unsigned int controlEvent);

}  // namespace kite

#define KITE_TICK(f) static_cast<::kite::TickHandler>(&f)
#define KITE_CALL(f) static_cast<::kite::CallHandler>(&f)
#define KITE_NODE_CALL(f) static_cast<::kite::NodeHandler>(&f)
#define KITE_NODE_DATA_CALL(f) static_cast<::kite::NodeDataHandler>(&f)
#define KITE_OBJECT_CALL(f) static_cast<::kite::ObjectHandler>(&f)
#define KITE_CONTROL_CALL(f) static_cast<::kite::ControlHandler>(&f)
