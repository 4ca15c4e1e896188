// The view: the device frame the game is shown in, and its design resolution.
//
// Rules of the engine:
//  - The frame size is the device's size in pixels; view coordinates have
//    their origin at the frame's top-left corner and y pointing down.
//  - The design resolution is the size in points the game is laid out for
//    (the window size). With the "show all" policy the whole design area is
//    shown, scaled by min(frame w / design w, frame h / design h) and centred,
//    with bars on the other axis. World coordinates have their origin at the
//    design area's bottom-left corner and y pointing up.
//  - The visible size is the design size and the visible origin (0, 0) under
//    "show all". Without a design resolution the design size is the frame size.
//  - The content scale factor is 1.0 (the stand-in has one set of resources).
#pragma once

#include "kite/base/Geometry.h"
#include "kite/base/Object.h"

namespace kite {

enum class FitPolicy { ShowAll };

class View : public Object {
public:
    static View* create(const Size& frameSize);
    bool init(const Size& frameSize);

    void setFrameSize(const Size& size);
    Size frameSize() const { return frame_; }
    // Sizes with a side <= 0 are refused with a log line.
    void setDesignResolution(const Size& design, FitPolicy policy = FitPolicy::ShowAll);
    Size designSize() const;
    FitPolicy fitPolicy() const { return policy_; }
    float contentScale() const { return 1.0f; }
    // Pixels per point of the design area (1 without a design resolution).
    float scale() const;
    // The design area on the frame, in view pixels (y down, top-left origin).
    Rect viewport() const;
    Size visibleSize() const { return designSize(); }
    Point visibleOrigin() const { return Point(0, 0); }

    Point viewToWorld(const Point& viewPoint) const;
    Point worldToView(const Point& worldPoint) const;

private:
    Size frame_;
    Size design_;
    bool hasDesign_ = false;
    FitPolicy policy_ = FitPolicy::ShowAll;
};

}  // namespace kite
