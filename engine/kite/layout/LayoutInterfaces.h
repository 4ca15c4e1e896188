// The hooks an owner of a layout read implements.
//
//  - LayoutMemberAssigner: called for each node with a member name, with the
//    binding target (the owner, or the document root), the name and the node.
//    True means "bound". When every hook answers false the reader writes an
//    assertion line ("... binds to nothing") and goes on.
//  - LayoutHandlerResolver: gives the handler of a menu item or of a control
//    button by name; null (the default of both) leaves the name to the
//    owner's declared layout, if any, or the item or button without a handler.
//  - LayoutLoadListener: told when a node (of a custom class, or the root) and
//    all its children have been read.
#pragma once

#include "kite/base/Handler.h"
#include "kite/base/Object.h"

namespace kite {

class Node;
class LayoutReader;

class LayoutMemberAssigner {
public:
    virtual ~LayoutMemberAssigner() = default;
    virtual bool onAssignMember(Object* target, const char* memberName, Node* node) = 0;
};

class LayoutHandlerResolver {
public:
    virtual ~LayoutHandlerResolver() = default;
    virtual ObjectHandler onResolveMenuHandler(Object*, const char*) { return nullptr; }
    virtual ControlHandler onResolveControlHandler(Object*, const char*) { return nullptr; }
};

class LayoutLoadListener {
public:
    virtual ~LayoutLoadListener() = default;
    virtual void onNodeLoaded(Node* node, LayoutReader* reader) = 0;
};

}  // namespace kite
