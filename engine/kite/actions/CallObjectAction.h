// An instant action that calls target->*handler(argument), or fn(argument).
// The argument is retained from creation until the call has run (or the action
// dies unrun); the target is a plain pointer. An empty handler is never called.
#pragma once

#include <functional>

#include "kite/base/Handler.h"
#include "kite/actions/InstantAction.h"

namespace kite {

class CallObjectAction : public InstantAction {
public:
    static CallObjectAction* create(Object* target, ObjectHandler handler, Object* argument);
    static CallObjectAction* create(std::function<void(Object*)> fn, Object* argument);
    void update(float t) override;

    Object* callTarget() const { return callTarget_; }
    ObjectHandler handler() const { return handler_; }
    Object* argument() const { return argument_.get(); }

private:
    Object* callTarget_ = nullptr;
    ObjectHandler handler_ = nullptr;
    std::function<void(Object*)> fn_;
    RefPtr<Object> argument_;
};

}  // namespace kite
