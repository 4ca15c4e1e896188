/*
 * Hands the node the action runs on to the handler or function, passing target_ on as it stands,
 * without a null test.
 */
#include "kite/actions/CallNodeAction.h"

#include <utility>

namespace kite {

CallNodeAction* CallNodeAction::create(Object* target, NodeHandler handler) {
    return createCall<CallNodeAction>(target, handler);
}

CallNodeAction* CallNodeAction::create(std::function<void(Node*)> fn) {
    return createCall<CallNodeAction>(std::move(fn));
}

void CallNodeAction::update(float) { call(target_); }

}  // namespace kite
