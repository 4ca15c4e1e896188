/*
 * Builds instant actions that carry one extra object and hand it to the handler or function on
 * their step.
 */
#include "kite/actions/CallObjectAction.h"

#include <utility>

namespace kite {

CallObjectAction* CallObjectAction::create(Object* target, ObjectHandler handler, Object* argument) {
    CallObjectAction* a = createCall<CallObjectAction>(target, handler);
    a->argument_ = argument;
    return a;
}

CallObjectAction* CallObjectAction::create(std::function<void(Object*)> fn, Object* argument) {
    CallObjectAction* a = createCall<CallObjectAction>(std::move(fn));
    a->argument_ = argument;
    return a;
}

void CallObjectAction::update(float) {
    // The local reference also keeps the argument alive through the call if the callee lets go of
    // this action.
    const RefPtr<Object> argument = argument_;  // kept: a rerun passes it again
    call(argument.get());
}

}  // namespace kite
