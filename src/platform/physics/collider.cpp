/*
 * Works out where a ray first enters a sphere, box or elliptical cylinder, and how far a point
 * lies from it. WorldFrame first reduces the object's matrix to a centre, three perpendicular unit
 * axes and scaled extents, and the shape methods work from that frame alone. RayEntry gives the
 * distance along the ray, or -1 for a miss or a start inside, and writes the normal just on a hit.
 * DistanceTo gives 0 inside the shape. Enabling and disabling a collider adds it to and removes it
 * from the physics world.
 */
#include "platform/physics/collider.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/physics/physics.h"

namespace rt {

namespace {

// Cut-off below which an axis length, a ray component or the cylinder's squared side term counts
// as zero.
constexpr float kParallel = 1e-8f;

// Dot products with perpendicular unit axes undo the rotation. Points need the centre subtracted
// first; directions don't.
Vec3 ToFrame(const ShapeFrame& f, Vec3 v) {
    return {Dot(v, f.axis[0]), Dot(v, f.axis[1]), Dot(v, f.axis[2])};
}

// Closest distance from (y0, y1) to the ellipse with semi-axes e0 >= e1, the point in the
// first quadrant and outside the ellipse. Bisection on the Lagrange parameter: robust for
// thin ellipses where Newton steps go astray.
float OutsideDistanceToEllipse(float e0, float e1, float y0, float y1) {
    double x0, x1;
    if (y1 > 0) {
        if (y0 > 0) {
            // The nearest point has the form x0 = r0 * y0 / (s + r0), x1 = y1 / (s + 1); s is the
            // value that puts it on the ellipse, where g is 0.
            double z0 = y0 / double(e0), z1 = y1 / double(e1);
            double r0 = (double(e0) / e1) * (double(e0) / e1);
            double n0 = r0 * z0;
            // The bracket holds the root: at s0, b is 1, so g is not negative; at s1, g is not
            // positive because r0 is at least 1. g falls as s grows, so its sign says which half
            // to keep.
            double s0 = z1 - 1, s1 = std::sqrt(n0 * n0 + z1 * z1) - 1, s = 0;
            for (int i = 0; i < 80; ++i) {
                s = (s0 + s1) / 2;
                // Once the midpoint equals an end, no double is left between them.
                if (s == s0 || s == s1) break;
                double a = n0 / (s + r0), b = z1 / (s + 1);
                double g = a * a + b * b - 1;
                if (g > 0)
                    s0 = s;
                else if (g < 0)
                    s1 = s;
                else
                    break;
            }
            x0 = r0 * y0 / (s + r0);
            x1 = y1 / (s + 1);
        } else {
            // Outside on the short axis, the nearest point is that axis's tip.
            x0 = 0;
            x1 = e1;
        }
    } else {
        double numer = double(e0) * y0, denom = double(e0) * e0 - double(e1) * e1;
        if (numer < denom) {
            x0 = double(e0) * numer / denom;
            double q = x0 / e0;
            x1 = e1 * std::sqrt(std::max(0.0, 1 - q * q));
        } else {
            // Outside on the long axis, the tip is nearest: with e0 = 2, e1 = 1 and y0 = 3, numer
            // 6 exceeds denom 3, and the distance is 1.
            x0 = e0;
            x1 = 0;
        }
    }
    double d0 = x0 - y0, d1 = x1 - y1;
    return float(std::sqrt(d0 * d0 + d1 * d1));
}

}  // namespace

ShapeFrame Collider::WorldFrame() const {
    return WorldFrame(gameObject()->transform().localToWorld());
}

ShapeFrame Collider::WorldFrame(const Mat4& m) const {
    const Vec3 local = LocalExtent();
    ShapeFrame f;
    f.centre = m.MultiplyPoint(center);
    // The matrix columns are the scaled axes: their lengths fold into the extents, their
    // directions (made orthonormal, should a parent's scale shear them) are the frame.
    Vec3 col[3];
    float len[3];
    for (int i = 0; i < 3; ++i) {
        col[i] = {m.m[i * 4], m.m[i * 4 + 1], m.m[i * 4 + 2]};
        len[i] = col[i].Length();
        // Both factors are non-negative, so a mirrored scale still gives a usable extent: 0.5
        // under a scale of -4 becomes 2.
        f.extent[i] = std::fabs(local[i]) * len[i];
    }
    // Just the first two lengths are tested because they are divided by or normalised below; the
    // third axis comes from a cross product, so a flat z is fine.
    if (len[0] < kParallel || len[1] < kParallel) {
        // Flattened to nothing along an axis: the rotation still gives the frame.
        Quat r = gameObject()->transform().rotation();
        f.axis[0] = r * Vec3::Right();
        f.axis[1] = r * Vec3::Up();
        f.axis[2] = r * Vec3::Forward();
        return f;
    }
    f.axis[0] = col[0] / len[0];
    // Removes the part of the second column that lies along the first, leaving it perpendicular.
    // The cross product then makes the frame right-handed even for a mirrored matrix; these shapes
    // are symmetric about their centre, so the lost sign doesn't matter.
    f.axis[1] = (col[1] - f.axis[0] * Dot(col[1], f.axis[0])).Normalized();
    f.axis[2] = Cross(f.axis[0], f.axis[1]);
    return f;
}

void Collider::OnEnable() {
    PhysicsWorld::Of(world()).Register(this);
}
void Collider::OnDisable() {
    // Uses a lookup that may find no physics world, in which case there is nothing to unregister
    // from.
    if (auto* p = world().FindExtension<PhysicsWorld>()) p->Unregister(this);
}

// Sphere --------------------------------------------------------------------------------------

static float SphereRadius(const ShapeFrame& f) {
    // A sphere stays round under uneven scale by taking the largest extent: (1, 2, 1) gives radius
    // 2.
    return std::max(f.extent.x, std::max(f.extent.y, f.extent.z));
}

// Solves |oc + t * dir| = r with the t squared factor taken as 1, so dir must be unit length. From
// 5 away, straight at radius 1: b = -5, c = 24, disc = 1 and t = 4.
float SphereCollider::RayEntry(const ShapeFrame& f, Vec3 origin, Vec3 dir, Vec3& normal) const {
    float r = SphereRadius(f);
    Vec3 oc = origin - f.centre;
    float c = oc.SqrLength() - r * r;
    if (c < 0) return -1;  // starts inside
    float b = Dot(oc, dir);
    float disc = b * b - c;
    // Starting outside with b > 0 means moving away from the centre, so both roots lie behind.
    if (disc < 0 || b > 0) return -1;
    float t = -b - std::sqrt(disc);
    // With the origin on the surface, rounding can make t slightly negative.
    if (t < 0) t = 0;
    normal = (origin + dir * t - f.centre).Normalized();
    return t;
}

float SphereCollider::DistanceTo(const ShapeFrame& f, Vec3 p) const {
    return std::max(0.0f, Distance(p, f.centre) - SphereRadius(f));
}

// Box -----------------------------------------------------------------------------------------

float BoxCollider::RayEntry(const ShapeFrame& f, Vec3 origin, Vec3 dir, Vec3& normal) const {
    // Treats the box as three pairs of parallel planes: the ray is inside while it is between all
    // three pairs, so it enters at the latest entry and leaves at the earliest exit. With extents
    // of 1, a ray from z = -5 along +Z enters at 4, leaves at 6 and gets the normal -Z.
    Vec3 o = ToFrame(f, origin - f.centre);
    Vec3 d = ToFrame(f, dir);
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int i = 0; i < 3; ++i) {
        float e = f.extent[i];
        // A ray parallel to a pair of planes doesn't cross them: it misses if it starts outside
        // them, otherwise the pair sets no limit. This also avoids dividing by nearly zero.
        if (std::fabs(d[i]) < kParallel) {
            if (std::fabs(o[i]) > e) return -1;
            continue;
        }
        float t1 = (-e - o[i]) / d[i], t2 = (e - o[i]) / d[i];
        // A ray going in the negative direction meets the positive face first.
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = i;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return -1;
    }
    if (enterAxis < 0 || tEnter < 0) return -1;  // starts inside, or the box is behind
    // The normal faces against the ray: moving along +axis means hitting the negative face.
    normal = f.axis[enterAxis] * (d[enterAxis] > 0 ? -1.0f : 1.0f);
    return tEnter;
}

float BoxCollider::DistanceTo(const ShapeFrame& f, Vec3 p) const {
    Vec3 q = ToFrame(f, p - f.centre);
    Vec3 out;
    // Overshoot past the faces, 0 where the point is between them: with extents of 1, (4, 5, 0)
    // leaves (3, 4, 0), a distance of 5.
    for (int i = 0; i < 3; ++i) out[i] = std::max(0.0f, std::fabs(q[i]) - f.extent[i]);
    return out.Length();
}

// Cylinder ------------------------------------------------------------------------------------

float CylinderCollider::RayEntry(const ShapeFrame& f, Vec3 origin, Vec3 dir, Vec3& normal) const {
    // x and z are the radii of the ellipse, y is half the height.
    const float a = f.extent.x, hy = f.extent.y, b = f.extent.z;
    if (a <= 0 || b <= 0) return -1;
    Vec3 o = ToFrame(f, origin - f.centre);
    Vec3 d = ToFrame(f, dir);
    // Side: the ellipse becomes the unit circle once x and z are divided by the radii; the
    // ray parameter is unchanged by that scaling.
    float u = o.x / a, w = o.z / b, du = d.x / a, dw = d.z / b;
    // The scaled direction is no longer unit length, so the full quadratic with qa is needed,
    // unlike in the sphere.
    float qa = du * du + dw * dw, qb = 2 * (u * du + w * dw), qc = u * u + w * w - 1;
    float s0 = -std::numeric_limits<float>::infinity(), s1 = -s0;
    // A ray along the axis doesn't cross the side: it is outside throughout, or the infinite
    // limits leave the answer to the caps.
    if (qa < kParallel) {
        if (qc > 0) return -1;
    } else {
        float disc = qb * qb - 4 * qa * qc;
        if (disc < 0) return -1;
        float root = std::sqrt(disc);
        s0 = (-qb - root) / (2 * qa);
        s1 = (-qb + root) / (2 * qa);
    }
    // Caps.
    float c0 = -std::numeric_limits<float>::infinity(), c1 = -c0;
    if (std::fabs(d.y) < kParallel) {
        if (std::fabs(o.y) > hy) return -1;
    } else {
        c0 = (-hy - o.y) / d.y;
        c1 = (hy - o.y) / d.y;
        if (c0 > c1) std::swap(c0, c1);
    }
    // The ray is in the solid while inside both the side and the caps. A negative entry means it
    // starts inside or the cylinder is behind.
    float tEnter = std::max(s0, c0), tExit = std::min(s1, c1);
    if (tEnter > tExit || tEnter < 0 || !std::isfinite(tEnter)) return -1;
    // The surface crossed last is the one hit; a tie on the rim counts as the side.
    if (s0 >= c0) {
        float hu = u + du * tEnter, hw = w + dw * tEnter;
        // An ellipse's normal is (x / a^2, z / b^2). hu and hw are already divided by the radii
        // once, so they are divided once more.
        normal = (f.axis[0] * (hu / a) + f.axis[2] * (hw / b)).Normalized();
    } else {
        normal = f.axis[1] * (d.y > 0 ? -1.0f : 1.0f);
    }
    return tEnter;
}

float CylinderCollider::DistanceTo(const ShapeFrame& f, Vec3 p) const {
    const float a = f.extent.x, hy = f.extent.y, b = f.extent.z;
    Vec3 q = ToFrame(f, p - f.centre);
    float dy = std::max(0.0f, std::fabs(q.y) - hy);
    // The ellipse is symmetric, so the point is folded into the first quadrant, as
    // OutsideDistanceToEllipse needs.
    float x = std::fabs(q.x), z = std::fabs(q.z);
    float dr = 0;
    if (a <= 0 || b <= 0) {
        dr = std::sqrt(x * x + z * z);  // flattened to nothing: distance to the axis
    } else if ((x / a) * (x / a) + (z / b) * (z / b) > 1) {
        // The longer radius must go first, so the coordinates are swapped along with the radii.
        dr = a >= b ? OutsideDistanceToEllipse(a, b, x, z) : OutsideDistanceToEllipse(b, a, z, x);
    }
    // The sideways and vertical gaps are perpendicular: 3 out and 4 above gives 5.
    return std::sqrt(dr * dr + dy * dy);
}

}  // namespace rt
