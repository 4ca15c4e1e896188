/*
 * Maps rectangles through a 2D affine transform, and composes and inverts such transforms.
 */
#include "kite/base/AffineTransform.h"

namespace kite {

Rect AffineTransform::apply(const Rect& r) const {
    // All four corners are needed, since a rotation can make any of them the extreme: x' = -y, y'
    // = x turns Rect(0, 0, 2, 1) into Rect(-1, 0, 1, 2).
    Point p[4] = {apply(Point(r.minX(), r.minY())), apply(Point(r.maxX(), r.minY())),
                  apply(Point(r.minX(), r.maxY())), apply(Point(r.maxX(), r.maxY()))};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, p[i].x);
        maxX = std::max(maxX, p[i].x);
        minY = std::min(minY, p[i].y);
        maxY = std::max(maxY, p[i].y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::after(const AffineTransform& f) const {
    return make(a * f.a + c * f.b, b * f.a + d * f.b, a * f.c + c * f.d, b * f.c + d * f.d,
                a * f.tx + c * f.ty + tx, b * f.tx + d * f.ty + ty);
}

AffineTransform AffineTransform::inverted() const {
    float det = a * d - b * c;
    // Exactly the case in which isInvertible() is false; callers that must tell it from a real
    // identity ask there first.
    if (det == 0) return identity();
    float inv = 1.0f / det;
    return make(d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv);
}

}  // namespace kite
