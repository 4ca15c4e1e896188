// Fades the node's opacity from its value at the start to a target opacity,
// linearly; at the end the node has exactly the target. The fade in and fade
// out actions are this action towards 255 and towards 0.
#pragma once

#include "kite/actions/IntervalAction.h"

namespace kite {

class FadeToAction : public IntervalAction {
public:
    static FadeToAction* create(float seconds, unsigned char opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

    // The opacity the fade ends at.
    unsigned char opacity() const { return to_; }

protected:
    bool initWithOpacity(float seconds, unsigned char opacity);

private:
    unsigned char from_ = 0;
    unsigned char to_ = 255;
};

}  // namespace kite
