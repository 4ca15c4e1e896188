#include "kite/actions/CallObjectAction.h"

#include <utility>

namespace kite {

CallObjectAction* CallObjectAction::create(Object* target, ObjectHandler handler, Object* argument) {
    CallObjectAction* a = new CallObjectAction();
    a->setCallTarget(target);
    a->handler_ = handler;
    a->argument_ = argument;
    a->autorelease();
    return a;
}

CallObjectAction* CallObjectAction::create(std::function<void(Object*)> fn, Object* argument) {
    CallObjectAction* a = new CallObjectAction();
    a->fn_ = std::move(fn);
    a->argument_ = argument;
    a->autorelease();
    return a;
}

void CallObjectAction::update(float) {
    const RefPtr<Object> argument = argument_;  // kept: a rerun passes it again
    if (handler_) {
        if (RefPtr<Object> target = callTarget()) (target.get()->*handler_)(argument.get());
    } else if (fn_) {
        fn_(argument.get());
    }
}

}  // namespace kite
