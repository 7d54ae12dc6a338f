/*
 * Builds unit quaternions from angles, axes and directions, reads angles back out of them, and
 * builds, multiplies and inverts 4x4 matrices. Angles come in and go out as degrees and are turned
 * into radians just around the rt:: trigonometric calls, which keep results identical between
 * machines. Euler is a product of AngleAxis turns, and EulerAngles and EulerZ undo that exact
 * order, so the three must change together. The formulas that rotate vectors or fill matrices
 * assume unit quaternions.
 */
#include "platform/math/quat.h"

#include "platform/math/det_math.h"

namespace rt {

// A unit quaternion stores the sine and cosine of half the turn: 90 degrees about +Y gives (0,
// 0.7071, 0, 0.7071). An axis too short to normalise becomes zero, which leaves just w set.
Quat Quat::AngleAxis(float deg, Vec3 axis) {
    Vec3 n = axis.Normalized();
    float h = deg * kDeg2Rad * 0.5f;
    float s, c;
    SinCos(h, s, c);  // the same bits as Sin and Cos apart
    return {n.x * s, n.y * s, n.z * s, c};
}

// The rightmost factor acts on a vector first, so reordering the factors changes the angle
// convention that EulerAngles unpacks.
Quat Quat::Euler(Vec3 d) {
    return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

// Expands q v q* into two cross products, which holds for a unit quaternion. A 90 degree turn
// about +Y takes (0, 0, 1): t is (1.414, 0, 0), v + t * w is (1, 0, 1), and the last term adds (0,
// 0, -1), giving (1, 0, 0).
Vec3 Quat::operator*(Vec3 v) const {
    Vec3 q{x, y, z};
    Vec3 t = Cross(q, v) * 2.0f;
    return v + t * w + Cross(q, t);
}

static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270.
    if (r < 0) r += 360.0f;
    // Rounding noise just below zero would otherwise read as nearly a full turn: -0.00001 lands at
    // 360 and is returned as 0.
    if (r >= 360.0f - 1e-4f) r = 0;
    return r;
}

// In the matrix of Y * X * Z, m12 is -sin(x), m02 and m22 are sin(y) and cos(y) times cos(x), and
// m10 and m11 are sin(z) and cos(z) times cos(x). Atan2 cancels the shared cos(x). The entry
// formulas need unit length, hence the Normalized call.
Vec3 Quat::EulerAngles() const {
    Quat q = Normalized();
    // Rotation matrix entries needed for the Y * X * Z order.
    float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    float m01 = 2 * (q.x * q.y - q.z * q.w);
    float m02 = 2 * (q.x * q.z + q.y * q.w);
    float m10 = 2 * (q.x * q.y + q.z * q.w);
    float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    float m12 = 2 * (q.y * q.z - q.x * q.w);
    float m20 = 2 * (q.x * q.z - q.y * q.w);
    float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    (void)m01;
    // Rounding can push the entry slightly past 1, where the arcsine has no value.
    float sx = mathf::Clamp(-m12, -1.0f, 1.0f);
    float ax = rt::Asin(sx);
    float ay, az;
    // Past about 89.74 degrees of pitch, cos(x) is nearly zero and the four entries fed to Atan2
    // are mostly noise.
    if (std::fabs(sx) < 0.99999f) {
        ay = rt::Atan2(m02, m22);
        az = rt::Atan2(m10, m11);
    } else {
        // Here yaw and roll turn about the same line, so they can't be told apart. Roll is set to
        // 0 and yaw takes the whole turn: with z = 0, -m20 is sin(y) and m00 is cos(y).
        ay = rt::Atan2(-m20, m00);
        az = 0;
    }
    return {Wrap360(ax * kRad2Deg), Wrap360(ay * kRad2Deg), Wrap360(az * kRad2Deg)};
}

// Must stay in step with EulerAngles: same entries, clamp and 0.99999 limit, or the two disagree
// on z. The shortcut leaves out negative zeros, which can make m10 a -0, and a non-finite w, which
// normalises to NaN.
float Quat::EulerZ() const {
    // Most interface elements are not turned: the general path gives exactly this for them.
    if (x == 0 && y == 0 && z == 0 && !std::signbit(x) && !std::signbit(y) && !std::signbit(z) &&
        std::isfinite(w))
        return 0.0f;  // Wrap360(+0)
    Quat q = Normalized();
    float m10 = 2 * (q.x * q.y + q.z * q.w);
    float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    float m12 = 2 * (q.y * q.z - q.x * q.w);
    float sx = mathf::Clamp(-m12, -1.0f, 1.0f);
    float az = std::fabs(sx) < 0.99999f ? rt::Atan2(m10, m11) : 0;
    return Wrap360(az * kRad2Deg);
}

// Builds a right, up and forward basis, then converts that matrix to a quaternion. A direction too
// short to normalise gives the identity.
Quat Quat::LookRotation(Vec3 dir, Vec3 up) {
    Vec3 f = dir.Normalized();
    if (f.SqrLength() < 1e-12f) return Identity();
    // The operand order sets the handedness: +Y cross +Z is +X, so looking along +Z with +Y up is
    // no rotation.
    Vec3 r = Cross(up, f);
    // A direction parallel to up leaves no sideways axis, so +Z stands in for up. Looking straight
    // up then gives r = (-1, 0, 0) and u = (0, 0, 1).
    if (r.SqrLength() < 1e-12f) r = Cross(Vec3{0, 0, 1}, f);
    // Reached when the direction lies along Z as well, where +X is known to be perpendicular.
    if (r.SqrLength() < 1e-12f) r = Vec3{1, 0, 0};
    r = r.Normalized();
    Vec3 u = Cross(f, r);
    // Columns r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float tr = m00 + m11 + m22;
    Quat q;
    // Each branch takes its root from a component that is large enough to divide by; s is four
    // times that component. A half turn about Y has trace -1, so this branch would divide by zero.
    // The m11 branch gets s = 4 and y = 1 instead.
    if (tr > 0) {
        float s = std::sqrt(tr + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

// Both inputs must be unit length, because their dot product is used as the cosine of the angle
// between them.
Quat Slerp(Quat a, Quat b, float t) {
    t = mathf::Clamp01(t);
    float d = Dot(a, b);
    // q and -q are the same rotation; flipping one when the dot is negative takes the shorter way
    // round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Below about 1.8 degrees between the quaternions the sine used as divisor gets close to zero,
    // and rounding may lift d above 1. A straight blend, normalised again, is nearly the same
    // curve there.
    if (d > 0.9995f) {
        Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
               a.w + (b.w - a.w) * t};
        return r.Normalized();
    }
    float th = rt::Acos(d);
    float s = rt::Sin(th);
    float wa = rt::Sin((1 - t) * th) / s, wb = rt::Sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// The dot is the cosine of half the turn, hence the doubling: the identity and a 90 degree turn
// give 0.7071, then 45, then 90. The absolute value treats q and -q as equal.
float AngleBetween(Quat a, Quat b) {
    float d = std::fabs(Dot(a.Normalized(), b.Normalized()));
    return 2.0f * rt::Acos(std::min(d, 1.0f)) * kRad2Deg;
}

// Equals translation * rotation * scale written out: a point is scaled, then rotated, then moved.
// Each rotation column is multiplied by its own axis's scale, so column lengths are the absolute
// scales, which Collider::WorldFrame reads back.
Mat4 Mat4::TRS(Vec3 t, Quat q, Vec3 s) {
    Mat4 r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r.at(0, 0) = (1 - 2 * (yy + zz)) * s.x;
    r.at(1, 0) = 2 * (xy + wz) * s.x;
    r.at(2, 0) = 2 * (xz - wy) * s.x;
    r.at(0, 1) = 2 * (xy - wz) * s.y;
    r.at(1, 1) = (1 - 2 * (xx + zz)) * s.y;
    r.at(2, 1) = 2 * (yz + wx) * s.y;
    r.at(0, 2) = 2 * (xz + wy) * s.z;
    r.at(1, 2) = 2 * (yz - wx) * s.z;
    r.at(2, 2) = (1 - 2 * (xx + yy)) * s.z;
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    r.at(3, 3) = 1;
    return r;
}

// Maps +Z forward into the view; the renderer flips handedness once in the view matrix.
Mat4 Mat4::Perspective(float fovYDeg, float aspect, float n, float f) {
    Mat4 r;
    float t = 1.0f / rt::Tan(fovYDeg * kDeg2Rad * 0.5f);
    // A new Mat4 is the identity; its leftover 1 at (3, 3) would add to w and spoil the divide.
    for (float& v : r.m) v = 0;
    r.at(0, 0) = t / aspect;
    r.at(1, 1) = t;
    r.at(2, 2) = (f + n) / (n - f);
    r.at(2, 3) = 2 * f * n / (n - f);
    // Makes w equal to -z. A point at z = -n then divides to depth -1, and one at z = -f to +1.
    r.at(3, 2) = -1;
    return r;
}

// Maps z = -n to -1 and z = -f to +1, like Perspective, but keeps the identity's bottom row, so w
// stays 1 and size doesn't shrink with distance.
Mat4 Mat4::Orthographic(float halfHeight, float aspect, float n, float f) {
    Mat4 r;
    float hw = halfHeight * aspect;
    r.at(0, 0) = 1.0f / hw;
    r.at(1, 1) = 1.0f / halfHeight;
    r.at(2, 2) = -2.0f / (f - n);
    r.at(2, 3) = -(f + n) / (f - n);
    return r;
}

// The product applies o first and this matrix second.
Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int rr = 0; rr < 4; ++rr) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += at(rr, k) * o.at(k, c);
            r.at(rr, c) = s;
        }
    return r;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
    float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
    float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
    float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
    float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    // Affine matrices give w = 1 and skip the divide. A w close to zero has no finite point, so
    // the undivided coordinates are returned.
    if (std::fabs(w) > 1e-12f && w != 1.0f) return {x / w, y / w, z / w};
    return {x, y, z};
}

// Leaves out the translation column, as directions have no position. Scale still applies, so a
// unit vector may not stay unit.
Vec3 Mat4::MultiplyVector(Vec3 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z,
            at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

// Computes the transposed cofactors, then divides them by the determinant.
Mat4 Mat4::Inverse() const {
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
             a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
             a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
             a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
              a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
             a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
             a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
             a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
              a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
             a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
              a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
              a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
             a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands the determinant with cofactors already worked out above.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 r;
    // A nearly singular matrix yields the identity, with no signal to the caller. The limit is
    // absolute: a uniform scale of 1e-7 has determinant 1e-21 and falls under it.
    if (std::fabs(det) < 1e-20f) return r;
    det = 1.0f / det;
    for (int i = 0; i < 16; ++i) r.m[i] = inv[i] * det;
    return r;
}

}  // namespace rt
