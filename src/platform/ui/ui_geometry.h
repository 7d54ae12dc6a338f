#pragma once
// 2D geometry of the interface: rectangles and local-to-window maps. Window pixels have
// their origin at the bottom-left, +y up, like touches and 2D drawing.
#include <cmath>

#include "platform/math/det_math.h"
#include "platform/math/vec.h"

namespace rt {

struct UiRect {
    float x = 0, y = 0, w = 0, h = 0;  // (x, y) is the bottom-left corner
    constexpr float xMax() const { return x + w; }
    constexpr float yMax() const { return y + h; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + w, y + h}; }
    constexpr Vec2 size() const { return {w, h}; }
    constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
    }
    UiRect Intersect(const UiRect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    constexpr bool operator==(const UiRect&) const = default;
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct UiAffine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scale, then rotate (degrees, counter-clockwise), then translate.
    static UiAffine TRS(Vec2 t, float rotDeg, Vec2 s) {
        // Unturned elements are the rule: cos and sin of +0 are exactly 1 and +0.
        const bool unturned = rotDeg == 0 && !std::signbit(rotDeg);
        float r = rotDeg * kDeg2Rad, cs = unturned ? 1.0f : rt::Cos(r),
              sn = unturned ? 0.0f : rt::Sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    UiAffine operator*(const UiAffine& o) const {  // this after o
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    // A collapsed map (a scale of 0) has no inverse; it maps nothing back.
    bool Invertible() const { return std::fabs(Determinant()) > 1e-12f; }
    UiAffine Inverse() const {
        float det = Determinant();
        if (std::fabs(det) <= 1e-12f) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Axis-aligned bounds of a local rectangle once mapped.
    UiRect Bounds(const UiRect& r) const {
        Vec2 p[4] = {Apply({r.x, r.y}), Apply({r.xMax(), r.y}), Apply({r.x, r.yMax()}),
                     Apply({r.xMax(), r.yMax()})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (auto& q : p) {
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace rt
