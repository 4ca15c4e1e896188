// Fades the node's opacity from its value at the start down to 0, linearly.
#pragma once

#include "kite/actions/FadeToAction.h"

namespace kite {

class FadeOutAction : public FadeToAction {
public:
    static FadeOutAction* create(float seconds);
};

}  // namespace kite
