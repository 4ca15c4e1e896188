// Moves the node from its position at the start to a point, linearly; the last
// step puts it exactly on the point.
#pragma once

#include "kite/actions/IntervalAction.h"
#include "kite/base/Geometry.h"

namespace kite {

class MoveToAction : public IntervalAction {
public:
    static MoveToAction* create(float seconds, const Point& destination);
    void startWithTarget(Node* target) override;
    void update(float t) override;

    const Point& destination() const { return to_; }
    const Point& startPosition() const { return from_; }

private:
    Point from_;
    Point to_;
};

}  // namespace kite
