// An instant action that makes one call: target->*handler(), or a function.
// The target is a plain pointer (not retained); an empty handler is never called.
#pragma once

#include <functional>

#include "kite/base/Handler.h"
#include "kite/actions/InstantAction.h"

namespace kite {

class CallAction : public InstantAction {
public:
    static CallAction* create(Object* target, CallHandler handler);
    static CallAction* create(std::function<void()> fn);
    void update(float t) override;

    Object* callTarget() const { return callTarget_; }
    CallHandler handler() const { return handler_; }

private:
    Object* callTarget_ = nullptr;
    CallHandler handler_ = nullptr;
    std::function<void()> fn_;
};

}  // namespace kite
