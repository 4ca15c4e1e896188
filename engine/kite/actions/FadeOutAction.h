// Fades the node's opacity from its value at the start down to 0, linearly.
#pragma once

#include "kite/actions/IntervalAction.h"

namespace kite {

class FadeOutAction : public IntervalAction {
public:
    static FadeOutAction* create(float seconds);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    unsigned char from_ = 255;
};

}  // namespace kite
