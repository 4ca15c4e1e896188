// An action that does its work at once, on its first step (update(1.0)).
#pragma once

#include "kite/actions/Action.h"

namespace kite {

class InstantAction : public Action {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    void stepTicks(Ticks dt) override;

private:
    bool done_ = false;
};

}  // namespace kite
