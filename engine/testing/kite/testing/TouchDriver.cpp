/*
 * Turns calls into single phase events on the touch dispatcher, which is fetched from the director
 * each time, so no state is kept here. World points go through handleWorld and view points through
 * handleView. Taps and drags are chains of the single calls and pass one id throughout, which ties
 * their events to the same touch.
 */
#include "kite/testing/TouchDriver.h"

#include "kite/scene/Director.h"

namespace kite {

namespace {

TouchDispatcher* dispatcher() { return Director::getInstance()->touchDispatcher(); }

}  // namespace

void TouchDriver::begin(const Point& world, int id) { dispatcher()->handleWorld(TouchPhase::Began, id, world); }
void TouchDriver::move(const Point& world, int id) { dispatcher()->handleWorld(TouchPhase::Moved, id, world); }
void TouchDriver::end(const Point& world, int id) { dispatcher()->handleWorld(TouchPhase::Ended, id, world); }
void TouchDriver::cancel(const Point& world, int id) { dispatcher()->handleWorld(TouchPhase::Cancelled, id, world); }

void TouchDriver::tap(const Point& world, int id) {
    begin(world, id);
    end(world, id);
}

void TouchDriver::drag(const Point& from, const Point& to, int steps, int id) {
    // Zero or a negative count becomes 1, so a drag sends at least one move before its end.
    if (steps < 1) steps = 1;
    begin(from, id);
    // Starts at 1 because begin already sent `from`: 4 steps move to 0.25, 0.5, 0.75 and 1 of the
    // way, so the last move lands where the end follows.
    for (int i = 1; i <= steps; ++i) move(from + (to - from) * (static_cast<float>(i) / steps), id);
    end(to, id);
}

void TouchDriver::beginInView(const Point& view, int id) { dispatcher()->handleView(TouchPhase::Began, id, view); }
void TouchDriver::moveInView(const Point& view, int id) { dispatcher()->handleView(TouchPhase::Moved, id, view); }
void TouchDriver::endInView(const Point& view, int id) { dispatcher()->handleView(TouchPhase::Ended, id, view); }
void TouchDriver::cancelInView(const Point& view, int id) {
    dispatcher()->handleView(TouchPhase::Cancelled, id, view);
}

void TouchDriver::tapInView(const Point& view, int id) {
    beginInView(view, id);
    endInView(view, id);
}

void TouchDriver::dragInView(const Point& from, const Point& to, int steps, int id) {
    if (steps < 1) steps = 1;
    beginInView(from, id);
    // Without the cast, i / steps would be integer division and give 0 for each step before the
    // last.
    for (int i = 1; i <= steps; ++i) moveInView(from + (to - from) * (static_cast<float>(i) / steps), id);
    endInView(to, id);
}

}  // namespace kite
