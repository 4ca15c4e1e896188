// An interval action that only lets its duration pass.
#pragma once

#include "kite/actions/IntervalAction.h"

namespace kite {

class DelayAction : public IntervalAction {
public:
    static DelayAction* create(float seconds);
};

}  // namespace kite
