// An instant action that calls target->*handler(argument), or fn(argument).
// The argument is retained for the action's life, so a rerun passes it again;
// the target is held weakly (see CallActionBase.h).
#pragma once

#include <functional>

#include "kite/actions/CallActionBase.h"
#include "kite/base/Handler.h"

namespace kite {

class CallObjectAction : public CallActionBase<Object*> {
public:
    static CallObjectAction* create(Object* target, ObjectHandler handler, Object* argument);
    static CallObjectAction* create(std::function<void(Object*)> fn, Object* argument);
    void update(float t) override;

    Object* argument() const { return argument_.get(); }

private:
    RefPtr<Object> argument_;
};

}  // namespace kite
