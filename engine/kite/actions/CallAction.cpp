/*
 * Builds instant actions around a handler or a function; their single step makes the call and
 * ignores the progress value.
 */
#include "kite/actions/CallAction.h"

#include <utility>

namespace kite {

CallAction* CallAction::create(Object* target, CallHandler handler) { return createCall<CallAction>(target, handler); }

CallAction* CallAction::create(std::function<void()> fn) { return createCall<CallAction>(std::move(fn)); }

void CallAction::update(float) { call(); }

}  // namespace kite
