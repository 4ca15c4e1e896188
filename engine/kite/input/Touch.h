// One finger on the screen, from its start to its end.
//
// Locations are kept in world coordinates (points, y up) and in view
// coordinates (the device frame, y down); the director converts between them.
#pragma once

#include "kite/base/Geometry.h"
#include "kite/base/Object.h"

namespace kite {

class Touch : public Object {
public:
    Touch(int id, const Point& viewPoint, const Point& worldPoint);

    int id() const { return id_; }
    Point location() const { return world_; }
    Point viewLocation() const { return view_; }
    Point previousLocation() const { return previousWorld_; }
    Point previousViewLocation() const { return previousView_; }
    Point startLocation() const { return startWorld_; }
    // location() - previousLocation()
    Point delta() const { return world_ - previousWorld_; }

    // Moves the touch; the old location becomes the previous one.
    void moveTo(const Point& viewPoint, const Point& worldPoint);

private:
    int id_;
    Point view_, world_;
    Point previousView_, previousWorld_;
    Point startWorld_;
};

}  // namespace kite
