#include "kite/actions/CallAction.h"

#include <utility>

namespace kite {

CallAction* CallAction::create(Object* target, CallHandler handler) {
    CallAction* a = new CallAction();
    a->setCallTarget(target);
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
    if (handler_) {
        if (RefPtr<Object> target = callTarget()) (target.get()->*handler_)();
    } else if (fn_) {
        fn_();
    }
}

}  // namespace kite
