// An instant action that calls target->*handler(node) or fn(node) with the node
// it runs on. The target is a plain pointer; an empty handler is never called.
#pragma once

#include <functional>

#include "kite/base/Handler.h"
#include "kite/actions/InstantAction.h"

namespace kite {

class CallNodeAction : public InstantAction {
public:
    static CallNodeAction* create(Object* target, NodeHandler handler);
    static CallNodeAction* create(std::function<void(Node*)> fn);
    void update(float t) override;

    Object* callTarget() const { return callTarget_; }
    NodeHandler handler() const { return handler_; }

private:
    Object* callTarget_ = nullptr;
    NodeHandler handler_ = nullptr;
    std::function<void(Node*)> fn_;
};

}  // namespace kite
