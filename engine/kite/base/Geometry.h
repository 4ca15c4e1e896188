// Points, sizes, rectangles and colours.
#pragma once

#include <algorithm>
#include <cmath>

namespace kite {

// A position or an offset; the default is the origin.
struct Point {
    float x = 0, y = 0;
    Point() = default;
    Point(float x_, float y_) : x(x_), y(y_) {}
    Point operator+(const Point& o) const { return Point(x + o.x, y + o.y); }
    Point operator-(const Point& o) const { return Point(x - o.x, y - o.y); }
    Point operator*(float s) const { return Point(x * s, y * s); }
    // The caller keeps s nonzero: with IEEE floats a zero yields infinities or NaN, not a trap.
    Point operator/(float s) const { return Point(x / s, y / s); }
    Point operator-() const { return Point(-x, -y); }
    Point& operator+=(const Point& o) { x += o.x; y += o.y; return *this; }
    Point& operator-=(const Point& o) { x -= o.x; y -= o.y; return *this; }
    // Exact comparison without tolerance: coordinates that differ only by rounding are unequal,
    // and a NaN makes a point unequal to itself.
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Point& o) const { return !(*this == o); }
    float length() const { return std::sqrt(x * x + y * y); }
    // Length of the difference, so the order of the points does not matter: (1, 1) to (4, 5) gives
    // 5.
    float distance(const Point& o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0, height = 0;
    Size() = default;
    Size(float w, float h) : width(w), height(h) {}
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
};

// Stored as origin and size, with the far edges derived. Sizes are meant to be nonnegative: a
// negative width puts maxX() below minX(), and containsPoint() is then false for every point.
struct Rect {
    Point origin;
    Size size;
    Rect() = default;
    Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    Rect(const Point& o, const Size& s) : origin(o), size(s) {}
    float minX() const { return origin.x; }
    float maxX() const { return origin.x + size.width; }
    float midX() const { return origin.x + size.width / 2; }
    float minY() const { return origin.y; }
    float maxY() const { return origin.y + size.height; }
    float midY() const { return origin.y + size.height / 2; }
    // All four edges count as inside, so a point on the border shared by two adjacent rectangles
    // is in both.
    bool containsPoint(const Point& p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    bool intersects(const Rect& o) const {
        // Tests for a gap on either axis and negates it. Touching counts as intersecting: Rect(0,
        // 0, 10, 10) and Rect(10, 0, 5, 5) meet at x = 10, and 10 < 10 is no gap.
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    bool operator!=(const Rect& o) const { return !(*this == o); }
};

// Byte channels without alpha; the default is white.
struct Color3B {
    unsigned char r = 255, g = 255, b = 255;
    Color3B() = default;
    Color3B(unsigned char r_, unsigned char g_, unsigned char b_) : r(r_), g(g_), b(b_) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }
    static Color3B white() { return Color3B(255, 255, 255); }
    static Color3B black() { return Color3B(0, 0, 0); }
};

// The default is opaque white, as in Color4F.
struct Color4B {
    unsigned char r = 255, g = 255, b = 255, a = 255;
    Color4B() = default;
    Color4B(unsigned char r_, unsigned char g_, unsigned char b_, unsigned char a_) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// A colour with channels on 0..1 (what shader programs and blending work in).
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    Color4F() = default;
    Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Dividing by 255 maps the byte range onto 0..1 with both ends exact: 0 gives 0, 51 gives
    // about 0.2, 255 gives 1.
    static Color4F fromBytes(const Color4B& c) { return Color4F(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f); }
    // Multiplies channel by channel, alpha included. White with alpha 1 leaves the other colour
    // unchanged, and factors within 0..1 keep the result there, so no clamp is applied.
    Color4F operator*(const Color4F& o) const { return Color4F(r * o.r, g * o.g, b * o.b, a * o.a); }
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

}  // namespace kite
