// Fades the node's opacity from its value at the start up to 255, linearly.
#pragma once

#include "kite/actions/FadeToAction.h"

namespace kite {

class FadeInAction : public FadeToAction {
public:
    static FadeInAction* create(float seconds);
};

}  // namespace kite
