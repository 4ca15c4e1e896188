// The shared part of the call actions (CallAction, CallNodeAction,
// CallObjectAction): an instant action that calls a member function of a
// target, or a function, with the arguments Args.
//
// The target is a weak handle: a target that died before the action ran is
// skipped (nothing is called). An action made with a function calls it; one
// made with an empty handler calls nothing.
#pragma once

#include <functional>
#include <utility>

#include "kite/actions/InstantAction.h"
#include "kite/base/Object.h"

namespace kite {

template <class... Args>
class CallActionBase : public InstantAction {
public:
    typedef void (Object::*Handler)(Args...);
    typedef std::function<void(Args...)> Function;

    // The target while it lives; null once it died or when none was given.
    Object* callTarget() const { return callTarget_.get(); }
    Handler handler() const { return handler_; }

protected:
    // A new autoreleased action of the kind Self that calls target->*handler.
    template <class Self>
    static Self* createCall(Object* target, Handler handler) {
        Self* a = new Self();
        a->callTarget_ = target;
        a->handler_ = handler;
        a->autorelease();
        return a;
    }
    // A new autoreleased action of the kind Self that calls fn.
    template <class Self>
    static Self* createCall(Function fn) {
        Self* a = new Self();
        a->fn_ = std::move(fn);
        a->autorelease();
        return a;
    }

    // Makes the call: the handler on a living target, or else the function.
    void call(Args... args) {
        if (handler_) {
            if (RefPtr<Object> target = callTarget()) (target.get()->*handler_)(args...);
        } else if (fn_) {
            fn_(args...);
        }
    }

private:
    WeakRef<Object> callTarget_;
    Handler handler_ = nullptr;
    Function fn_;
};

}  // namespace kite
