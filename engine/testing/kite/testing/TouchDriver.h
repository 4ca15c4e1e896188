// Drives the director's touch dispatcher as a finger would: for tests and tools.
//
// World-point calls convert to view coordinates through the director, so the
// dispatcher sees what a device would send. tap() is a begin and an end at one
// point; drag() begins at `from`, moves in `steps` equal moves and ends at `to`.
#pragma once

#include "kite/base/Geometry.h"

namespace kite {

class TouchDriver {
public:
    static void begin(const Point& world, int id = 0);
    static void move(const Point& world, int id = 0);
    static void end(const Point& world, int id = 0);
    static void cancel(const Point& world, int id = 0);
    static void tap(const Point& world, int id = 0);
    static void drag(const Point& from, const Point& to, int steps = 4, int id = 0);

    static void beginInView(const Point& view, int id = 0);
    static void moveInView(const Point& view, int id = 0);
    static void endInView(const Point& view, int id = 0);
    static void cancelInView(const Point& view, int id = 0);
    static void tapInView(const Point& view, int id = 0);
    static void dragInView(const Point& from, const Point& to, int steps = 4, int id = 0);
};

}  // namespace kite
