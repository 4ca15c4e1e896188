/*
 * Holds a touch's current, previous and starting points; moveTo shifts the first two and leaves
 * the start alone.
 */
#include "kite/input/Touch.h"

namespace kite {

// Previous equals current at first, so delta() is zero until moveTo runs.
Touch::Touch(int id, const Point& viewPoint, const Point& worldPoint)
    : id_(id), view_(viewPoint), world_(worldPoint), previousView_(viewPoint), previousWorld_(worldPoint),
      startWorld_(worldPoint) {}

void Touch::moveTo(const Point& viewPoint, const Point& worldPoint) {
    previousView_ = view_;
    previousWorld_ = world_;
    view_ = viewPoint;
    world_ = worldPoint;
}

}  // namespace kite
