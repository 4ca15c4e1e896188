#include "kite/actions/CallAction.h"

#include <utility>

namespace kite {

CallAction* CallAction::create(Object* target, CallHandler handler) {
    CallAction* a = new CallAction();
    a->callTarget_ = target;
    a->handler_ = handler;
    a->autorelease();
    return a;
}

CallAction* CallAction::create(std::function<void()> fn) {
    CallAction* a = new CallAction();
    a->fn_ = std::move(fn);
    a->autorelease();
    return a;
}

void CallAction::update(float) {
    if (callTarget_ && handler_)
        (callTarget_->*handler_)();
    else if (fn_)
        fn_();
}

}  // namespace kite
