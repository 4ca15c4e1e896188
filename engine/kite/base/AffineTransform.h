// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
#pragma once

#include "kite/base/Geometry.h"

namespace kite {

struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static AffineTransform identity() { return AffineTransform(); }
    static AffineTransform make(float a, float b, float c, float d, float tx, float ty) {
        AffineTransform t;
        t.a = a; t.b = b; t.c = c; t.d = d; t.tx = tx; t.ty = ty;
        return t;
    }
    Point apply(const Point& p) const { return Point(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty); }
    // The bounds of a rectangle after the transform.
    Rect apply(const Rect& r) const;
    // This transform after `first`: apply(first.apply(p)).
    AffineTransform after(const AffineTransform& first) const;
    // The inverse; the identity when the transform cannot be inverted.
    AffineTransform inverted() const;
    bool isInvertible() const { return a * d - b * c != 0; }
};

}  // namespace kite
