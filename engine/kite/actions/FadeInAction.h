// Fades the node's opacity from its value at the start up to 255, linearly.
#pragma once

#include "kite/actions/IntervalAction.h"

namespace kite {

class FadeInAction : public IntervalAction {
public:
    static FadeInAction* create(float seconds);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    unsigned char from_ = 0;
};

}  // namespace kite
