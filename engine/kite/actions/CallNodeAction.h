// An instant action that calls target->*handler(node) or fn(node) with the node
// it runs on. The target is held weakly (see CallActionBase.h).
#pragma once

#include <functional>

#include "kite/actions/CallActionBase.h"
#include "kite/base/Handler.h"

namespace kite {

class CallNodeAction : public CallActionBase<Node*> {
public:
    static CallNodeAction* create(Object* target, NodeHandler handler);
    static CallNodeAction* create(std::function<void(Node*)> fn);
    void update(float t) override;
};

}  // namespace kite
