#include "kite/actions/CallNodeAction.h"

#include <utility>

namespace kite {

CallNodeAction* CallNodeAction::create(Object* target, NodeHandler handler) {
    CallNodeAction* a = new CallNodeAction();
    a->setCallTarget(target);
    a->handler_ = handler;
    a->autorelease();
    return a;
}

CallNodeAction* CallNodeAction::create(std::function<void(Node*)> fn) {
    CallNodeAction* a = new CallNodeAction();
    a->fn_ = std::move(fn);
    a->autorelease();
    return a;
}

void CallNodeAction::update(float) {
    Node* node = target_;
    if (handler_) {
        if (RefPtr<Object> target = callTarget()) (target.get()->*handler_)(node);
    } else if (fn_) {
        fn_(node);
    }
}

}  // namespace kite
