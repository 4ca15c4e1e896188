// An instant action that makes one call: target->*handler(), or a function.
// The target is held weakly (see CallActionBase.h).
#pragma once

#include <functional>

#include "kite/actions/CallActionBase.h"
#include "kite/base/Handler.h"

namespace kite {

class CallAction : public CallActionBase<> {
public:
    static CallAction* create(Object* target, CallHandler handler);
    static CallAction* create(std::function<void()> fn);
    void update(float t) override;
};

}  // namespace kite
