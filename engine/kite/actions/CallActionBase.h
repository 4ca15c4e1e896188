// The shared part of the call actions (CallAction, CallNodeAction,
// CallObjectAction): an instant action that calls a member function of a
// target, or a function.
//
// The target is a weak handle: a target that died before the action ran is
// skipped (nothing is called). An action made with a function calls it; one
// made with an empty handler calls nothing.
#pragma once

#include "kite/actions/InstantAction.h"
#include "kite/base/Object.h"

namespace kite {

class CallActionBase : public InstantAction {
public:
    // The target while it lives; null once it died or when none was given.
    Object* callTarget() const { return callTarget_.get(); }

protected:
    void setCallTarget(Object* target) { callTarget_ = target; }

private:
    WeakRef<Object> callTarget_;
};

}  // namespace kite
