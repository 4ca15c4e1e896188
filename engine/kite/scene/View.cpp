/*
 * Converts points between the device frame and the design area. Only the two sizes are stored;
 * scale, viewport and both conversions are worked out from them on each call. A new frame or
 * design size therefore takes effect at once.
 */
#include "kite/scene/View.h"

#include <algorithm>

#include "kite/base/Log.h"

namespace kite {

View* View::create(const Size& frameSize) {
    View* v = new View();
    if (!v->init(frameSize)) {
        delete v;
        return nullptr;
    }
    v->autorelease();
    return v;
}

bool View::init(const Size& frameSize) {
    frame_ = frameSize;
    return true;
}

void View::setFrameSize(const Size& size) { frame_ = size; }

void View::setDesignResolution(const Size& design, FitPolicy policy) {
    // Negated tests refuse NaN as well; the previous design stays in force.
    if (!(design.width > 0) || !(design.height > 0)) {
        log("View: design resolution %.0f x %.0f refused", static_cast<double>(design.width),
            static_cast<double>(design.height));
        return;
    }
    design_ = design;
    policy_ = policy;
    hasDesign_ = true;
}

Size View::designSize() const { return hasDesign_ ? design_ : frame_; }

float View::scale() const {
    // An empty frame gives 1, not 0, because viewToWorld() divides by the scale.
    if (!hasDesign_ || !(frame_.width > 0) || !(frame_.height > 0)) return 1.0f;
    return std::min(frame_.width / design_.width, frame_.height / design_.height);
}

// A 1000 x 600 frame with a 400 x 300 design has scale 2: 800 x 600 at (100, 0).
Rect View::viewport() const {
    Size d = designSize();
    float s = scale();
    float w = d.width * s, h = d.height * s;
    return Rect((frame_.width - w) / 2, (frame_.height - h) / 2, w, h);
}

Point View::viewToWorld(const Point& p) const {
    Rect vp = viewport();
    float s = scale();
    Size d = designSize();
    return Point((p.x - vp.origin.x) / s, d.height - (p.y - vp.origin.y) / s);
}

Point View::worldToView(const Point& p) const {
    Rect vp = viewport();
    float s = scale();
    Size d = designSize();
    return Point(vp.origin.x + p.x * s, vp.origin.y + (d.height - p.y) * s);
}

}  // namespace kite
