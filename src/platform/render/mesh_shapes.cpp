/*
 * Generates the vertices and indices of simple solids and small props. Each public function
 * returns a named mesh whose geometry is still pending; on the first Mesh::Build the matching
 * generator in eager runs and its arrays are moved into that mesh. The generators collect
 * triangles in a Builder, except for the composite ones, which scale and tint unit shapes with
 * Mesh::Append. Seeded shapes draw their random numbers in a fixed sequence, so adding or moving a
 * draw changes the look of existing seeds.
 */
#include "platform/render/mesh_shapes.h"

#include <cstdint>

#include "platform/math/det_math.h"

namespace rt::shapes {

namespace {

// Collects one mesh. Vert normalises the normal, so callers may pass any non-zero length, and
// returns a 16-bit index, which limits a mesh to 65536 vertices.
struct Builder {
    MeshPtr m = std::make_shared<Mesh>();
    uint16_t Vert(Vec3 p, Vec3 n, Vec2 uv = {}, Color c = Color::White()) {
        m->vertices.push_back({p, n.Normalized(), uv, c});
        return uint16_t(m->vertices.size() - 1);
    }
    void Tri(uint16_t a, uint16_t b, uint16_t c) { m->indices.insert(m->indices.end(), {a, b, c}); }
    // Flat-shaded triangle; the winding decides the normal.
    void FlatTri(Vec3 a, Vec3 b, Vec3 c, Color col = Color::White()) {
        // Corners (0,0,0), (0,0,1), (1,0,0) give the normal (0,1,0). Each triangle gets three
        // vertices of its own, since a shared vertex could hold only one normal and the edge would
        // look smooth.
        Vec3 n = Cross(b - a, c - a).Normalized();
        uint16_t i = Vert(a, n, {}, col), j = Vert(b, n, {}, col), k = Vert(c, n, {}, col);
        Tri(i, j, k);
    }
    MeshPtr Done(const char* name) {
        m->name = name;
        m->MarkChanged();
        return m;
    }
};

// Every generator emits triangles whose Cross(b - a, c - a) points outwards; the renderer
// culls by that rule.
Vec3 Ring2(float angle, float r, float y) {
    // Angle 0 is +x and a quarter turn is +z, so the Cross of two successive ring points is
    // downwards. That is why floors list ring points in rising order and tops in falling order.
    return {rt::Cos(angle) * r, y, rt::Sin(angle) * r};
}

// A linear congruential step that relies on unsigned wrap-around. The low bits of such a generator
// repeat quickly, so the lowest eight are dropped. The caller's seed advances with each call.
unsigned Next(unsigned& s) {
    s = s * 1664525u + 1013904223u;
    return s >> 8;
}
float Rand01(unsigned& s) {
    // Both ends of 0 to 1 can occur. Starting from seed 0, Next returns 3960563, its low 16 bits
    // are 28403, and the result is about 0.433.
    return float(Next(s) & 0xffff) / 65535.0f;
}

// Flat-shaded icosphere-like blob: an octahedron subdivided once and jittered.
void Blob(Builder& b, Vec3 centre, Vec3 radius, unsigned& seed, float jitter, Color col) {
    static const Vec3 kOct[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                 {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    static const int kFaces[8][3] = {{2, 4, 0}, {2, 1, 4}, {2, 5, 1}, {2, 0, 5},
                                     {3, 0, 4}, {3, 4, 1}, {3, 1, 5}, {3, 5, 0}};
    Vec3 pts[6];
    // Scales each corner by 1 plus or minus half the jitter: 0.45 gives factors from 0.775 to
    // 1.225.
    for (int i = 0; i < 6; ++i) pts[i] = kOct[i] * (1.0f + (Rand01(seed) - 0.5f) * jitter);
    auto mid = [&](Vec3 a, Vec3 c) {
        // The midpoint of two corners lies inside the sphere (about 0.71 from the centre for plain
        // axes), so it is pushed out to length 1 before its own jitter.
        Vec3 m = ((a + c) * 0.5f).Normalized();
        return m * (1.0f + (Rand01(seed) - 0.5f) * jitter);
    };
    auto place = [&](Vec3 p) { return centre + Scale(p, radius); };
    for (auto& f : kFaces) {
        Vec3 a = pts[f[0]], c = pts[f[1]], d = pts[f[2]];
        Vec3 ab = mid(a, c), bc = mid(c, d), ca = mid(d, a);
        // One face becomes three corner triangles and a middle one, all wound like the original so
        // their normals stay outward.
        b.FlatTri(place(a), place(ab), place(ca), col);
        b.FlatTri(place(ab), place(c), place(bc), col);
        b.FlatTri(place(ca), place(bc), place(d), col);
        b.FlatTri(place(ab), place(bc), place(ca), col);
    }
}

}  // namespace

// The generators proper; the public ones below defer them to first use.
namespace eager {

MeshPtr Cylinder(float radius, float height, int segments) {
    // Fewer than three sides would enclose no volume, and zero would divide by zero in step.
    segments = std::max(segments, 3);
    Builder b;
    const float h = height * 0.5f;
    const float step = 2 * kPi / float(segments);
    // Sides: duplicated seam column so uvs wrap.
    for (int i = 0; i <= segments; ++i) {
        float a = step * float(i);
        Vec3 n{rt::Cos(a), 0, rt::Sin(a)};
        float u = float(i) / float(segments);
        b.Vert(Ring2(a, radius, -h), n, {u, 0});
        b.Vert(Ring2(a, radius, h), n, {u, 1});
    }
    for (int i = 0; i < segments; ++i) {
        // Column i holds its bottom vertex at 2i and its top at 2i + 1, so segment 1 joins
        // vertices 2, 3, 4 and 5. The extra column from the loop above keeps the last segment in
        // range.
        uint16_t lo = uint16_t(i * 2), hi = uint16_t(i * 2 + 1), lo2 = uint16_t(i * 2 + 2),
                 hi2 = uint16_t(i * 2 + 3);
        b.Tri(lo, hi, lo2);
        b.Tri(lo2, hi, hi2);
    }
    // Caps.
    for (int cap = 0; cap < 2; ++cap) {
        // The caps repeat the rim positions because their normals point along y, not outwards.
        // Eight segments give 18 side and 18 cap vertices.
        float y = cap ? h : -h;
        Vec3 n{0, cap ? 1.0f : -1.0f, 0};
        uint16_t c = b.Vert({0, y, 0}, n, {0.5f, 0.5f});
        uint16_t first = uint16_t(b.m->vertices.size());
        for (int i = 0; i < segments; ++i) {
            float a = step * float(i);
            b.Vert(Ring2(a, radius, y), n, {0.5f + rt::Cos(a) * 0.5f, 0.5f + rt::Sin(a) * 0.5f});
        }
        for (int i = 0; i < segments; ++i) {
            // The modulo closes the fan: with 8 segments, the last one joins rim point 7 to rim
            // point 0.
            uint16_t p = uint16_t(first + i), q = uint16_t(first + (i + 1) % segments);
            // Rising ring order faces down, which suits the bottom; the top swaps p and q to face
            // up.
            if (cap)
                b.Tri(c, q, p);
            else
                b.Tri(c, p, q);
        }
    }
    return b.Done("Cylinder");
}

MeshPtr Disc(float radius, float thickness, int segments) {
    auto m = Cylinder(radius, thickness, segments);
    m->name = "Disc";
    return m;
}

MeshPtr Sphere(float radius, int rings, int segments) {
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    Builder b;
    for (int r = 0; r <= rings; ++r) {
        float v = float(r) / float(rings);
        float phi = kPi * v;  // from the bottom pole up
        // The minus puts row 0 at the bottom pole and the last row at the top. Each row, poles
        // included, has segments + 1 vertices so that u can run from 0 to 1.
        float y = -rt::Cos(phi), s = rt::Sin(phi);
        for (int i = 0; i <= segments; ++i) {
            float u = float(i) / float(segments);
            float a = 2 * kPi * u;
            Vec3 n{rt::Cos(a) * s, y, rt::Sin(a) * s};
            b.Vert(n * radius, n, {u, v});
        }
    }
    const int row = segments + 1;
    for (int r = 0; r < rings; ++r)
        for (int i = 0; i < segments; ++i) {
            // c is the vertex right above a, one row further on.
            uint16_t a = uint16_t(r * row + i), c = uint16_t(a + row);
            // At a pole a whole row shares one position, so one triangle of each cell there would
            // have no area and is left out. With 2 rings and 3 segments, 6 triangles remain.
            if (r != 0) b.Tri(a, c, uint16_t(a + 1));
            if (r != rings - 1) b.Tri(uint16_t(a + 1), c, uint16_t(c + 1));
        }
    return b.Done("Sphere");
}

MeshPtr Cone(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    Builder b;
    const float step = 2 * kPi / float(segments);
    // The side normal leans up by radius / height: radius 1 and height 2 give 0.5 up for 1
    // outwards. The height must not be zero.
    const float slope = radius / height;
    for (int i = 0; i < segments; ++i) {
        float a0 = step * float(i), a1 = step * float(i + 1), am = (a0 + a1) * 0.5f;
        Vec3 n0{rt::Cos(a0), slope, rt::Sin(a0)}, n1{rt::Cos(a1), slope, rt::Sin(a1)},
            nm{rt::Cos(am), slope, rt::Sin(am)};
        // The tip is repeated for each segment with the normal of the segment's middle angle, as
        // no single normal would suit all sides.
        uint16_t p = b.Vert(Ring2(a0, radius, 0), n0), q = b.Vert(Ring2(a1, radius, 0), n1),
                 t = b.Vert({0, height, 0}, nm);
        b.Tri(p, t, q);
    }
    uint16_t c = b.Vert({0, 0, 0}, {0, -1, 0});
    uint16_t first = uint16_t(b.m->vertices.size());
    for (int i = 0; i < segments; ++i) b.Vert(Ring2(step * float(i), radius, 0), {0, -1, 0});
    for (int i = 0; i < segments; ++i)
        b.Tri(c, uint16_t(first + i), uint16_t(first + (i + 1) % segments));
    return b.Done("Cone");
}

MeshPtr Octahedron(float r) {
    Builder b;
    Vec3 px{r, 0, 0}, nx{-r, 0, 0}, py{0, r, 0}, ny{0, -r, 0}, pz{0, 0, r}, nz{0, 0, -r};
    // Runs the opposite way to Ring2, so the Cross of successive points is upwards; the upper
    // faces take them in order and the lower ones swapped.
    Vec3 ring[4] = {px, nz, nx, pz};
    for (int i = 0; i < 4; ++i) {
        Vec3 a = ring[i], c = ring[(i + 1) % 4];
        b.FlatTri(py, a, c);
        b.FlatTri(ny, c, a);
    }
    return b.Done("Octahedron");
}

MeshPtr Box(Vec3 size) {
    Builder b;
    Vec3 h = size * 0.5f;
    // Each face: normal, and two axes u, v with Cross(u, v) = normal.
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& n : normals) {
        // u must not be parallel to n, or the Cross below would be zero; faces along y therefore
        // use x and the others y.
        Vec3 u = std::fabs(n.y) > 0.5f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        Vec3 v = Cross(n, u);
        Vec3 c = Scale(n, h);
        // For size (2, 4, 6) and normal +x, the centre is (1, 0, 0), du is (0, 2, 0) and dv is (0,
        // 0, 3), which reach the four corners.
        Vec3 du = Scale(u, h), dv = Scale(v, h);
        uint16_t i0 = b.Vert(c - du - dv, n, {0, 0}), i1 = b.Vert(c + du - dv, n, {1, 0}),
                 i2 = b.Vert(c + du + dv, n, {1, 1}), i3 = b.Vert(c - du + dv, n, {0, 1});
        b.Tri(i0, i1, i2);
        b.Tri(i0, i2, i3);
    }
    return b.Done("Box");
}

MeshPtr Quad(float w, float d) {
    Builder b;
    Vec3 n{0, 1, 0};
    float x = w * 0.5f, z = d * 0.5f;
    uint16_t i0 = b.Vert({-x, 0, -z}, n, {0, 1}), i1 = b.Vert({x, 0, -z}, n, {1, 1}),
             i2 = b.Vert({x, 0, z}, n, {1, 0}), i3 = b.Vert({-x, 0, z}, n, {0, 0});
    // Both triangles face up; there is no underside.
    b.Tri(i0, i3, i2);
    b.Tri(i0, i2, i1);
    return b.Done("Quad");
}

MeshPtr Ring(float inner, float outer, int segments) {
    segments = std::max(segments, 3);
    Builder b;
    const float step = 2 * kPi / float(segments);
    // Both sides lie at y = 0 and have their own vertices, because the lower one needs the
    // opposite normal.
    for (int side = 0; side < 2; ++side) {
        Vec3 n{0, side ? -1.0f : 1.0f, 0};
        uint16_t first = uint16_t(b.m->vertices.size());
        for (int i = 0; i < segments; ++i) {
            float a = step * float(i);
            b.Vert(Ring2(a, inner, 0), n, {float(i) / float(segments), 0});
            b.Vert(Ring2(a, outer, 0), n, {float(i) / float(segments), 1});
        }
        for (int i = 0; i < segments; ++i) {
            // Inner points sit at even offsets and outer ones at odd, so a + 1 is the outer
            // partner of a.
            uint16_t a = uint16_t(first + i * 2), c = uint16_t(first + ((i + 1) % segments) * 2);
            if (side == 0) {
                b.Tri(a, c, uint16_t(a + 1));
                b.Tri(uint16_t(a + 1), c, uint16_t(c + 1));
            } else {
                b.Tri(a, uint16_t(a + 1), c);
                b.Tri(uint16_t(a + 1), uint16_t(c + 1), c);
            }
        }
    }
    return b.Done("Ring");
}

MeshPtr Flag(float height, float cw, float ch, Color pole, Color cloth) {
    auto m = std::make_shared<Mesh>();
    // The pole's radius is 2% of the height but at least 0.005, so a tiny flag keeps a visible
    // pole.
    float pr = std::max(height * 0.02f, 0.005f);
    auto stick = Cylinder(1, 1, 8);
    // The unit cylinder is centred on the origin, so lifting it by half the height puts its foot
    // at y = 0.
    m->Append(*stick, {0, height * 0.5f, 0}, {pr, height, pr}, pole);
    auto sheet = Box({1, 1, 1});
    // The cloth starts at the pole's axis and its top is level with the pole's: height 2 and ch
    // 0.5 put it between y = 1.5 and 2.
    m->Append(*sheet, {cw * 0.5f, height - ch * 0.5f, 0}, {cw, ch, pr}, cloth);
    m->name = "Flag";
    return m;
}

MeshPtr Tree(float height, Color trunk, Color crown) {
    auto m = std::make_shared<Mesh>();
    float th = height * 0.35f;
    auto t = Cylinder(1, 1, 6);
    m->Append(*t, {0, th * 0.5f, 0}, {height * 0.06f, th, height * 0.06f}, trunk);
    auto c = Cone(1, 1, 7);
    // Cone has its base at y = 0, so the offset is where each crown layer starts. For height 10
    // the trunk ends at 3.5, the lower cone spans 2.8 to 7.3 and the upper 5.8 to 9.3; the
    // overlaps hide the joints.
    m->Append(*c, {0, th * 0.8f, 0}, {height * 0.32f, height * 0.45f, height * 0.32f}, crown);
    m->Append(*c, {0, th * 0.8f + height * 0.3f, 0},
              {height * 0.24f, height * 0.35f, height * 0.24f}, crown);
    m->name = "Tree";
    return m;
}

MeshPtr Rock(float size, unsigned seed) {
    Builder b;
    // The centre is at 0.3 and the vertical radius is 0.35 of the size, so before jitter the rock
    // sinks 0.05 of its size below y = 0.
    Blob(b, {0, size * 0.3f, 0}, {size * 0.5f, size * 0.35f, size * 0.45f}, seed, 0.45f,
         Color::White());
    return b.Done("Rock");
}

MeshPtr Cloud(float size, unsigned seed) {
    Builder b;
    const Vec3 puffs[4] = {
        {0, 0, 0}, {0.45f, -0.05f, 0.05f}, {-0.42f, -0.08f, -0.03f}, {0.1f, 0.18f, 0}};
    const float radii[4] = {0.4f, 0.3f, 0.28f, 0.3f};
    for (int i = 0; i < 4; ++i) {
        float r = radii[i] * size;
        // The puffs share one running seed, so each gets a different jitter. They simply overlap;
        // no faces are joined or removed.
        Blob(b, puffs[i] * size + Vec3{0, size * 0.3f, 0}, {r, r * 0.8f, r}, seed, 0.3f,
             Color::White());
    }
    return b.Done("Cloud");
}

MeshPtr Frustum(float r0, float r1, float height, int segments) {
    segments = std::max(segments, 3);
    Builder b;
    const float step = 2 * kPi / float(segments);
    for (int i = 0; i < segments; ++i) {
        const float a0 = step * float(i), a1 = step * float(i + 1);
        const Vec3 p0 = Ring2(a0, r0, 0), p1 = Ring2(a1, r0, 0);
        const Vec3 q0 = Ring2(a0, r1, height), q1 = Ring2(a1, r1, height);
        b.FlatTri(p0, q0, p1);
        // With r1 = 0 the top ring shrinks to one point, so this triangle and the top cap would
        // have no area; leaving them out gives a cone.
        if (r1 > 0) b.FlatTri(p1, q0, q1);
        b.FlatTri({0, 0, 0}, p0, p1);
        if (r1 > 0) b.FlatTri({0, height, 0}, q1, q0);
    }
    return b.Done("Frustum");
}

MeshPtr Arc(float radius, float tube, float degrees, int segments, int sides) {
    segments = std::max(segments, 1);
    sides = std::max(sides, 3);
    Builder b;
    const float span = degrees * kDeg2Rad;
    // i moves along the arc, which starts at +x and turns towards +y, and j goes round the tube.
    // No end caps are made, so the tube is open unless it spans 360 degrees. A negative angle
    // would turn the faces inside out.
    auto at = [&](int i, int j) {
        const float a = span * float(i) / float(segments);
        const float t = 2 * kPi * float(j) / float(sides);
        const Vec3 out{rt::Cos(a), rt::Sin(a), 0};
        return out * (radius + tube * rt::Cos(t)) + Vec3{0, 0, tube * rt::Sin(t)};
    };
    for (int i = 0; i < segments; ++i)
        for (int j = 0; j < sides; ++j) {
            const Vec3 a = at(i, j), c = at(i + 1, j), d = at(i + 1, j + 1), e = at(i, j + 1);
            b.FlatTri(a, c, d);
            b.FlatTri(a, d, e);
        }
    return b.Done("Arc");
}

MeshPtr Wedge(float w, float h, float d) {
    Builder b;
    const float x = w * 0.5f, z = d * 0.5f;
    // l and r are the floor corners and t the ridge, which runs along z above the middle; 0 is the
    // -z end and 1 the +z end.
    const Vec3 l0{-x, 0, -z}, r0{x, 0, -z}, t0{0, h, -z}, l1{-x, 0, z}, r1{x, 0, z}, t1{0, h, z};
    b.FlatTri(l0, t0, r0);  // gable ends
    b.FlatTri(l1, r1, t1);
    b.FlatTri(l0, l1, t1);  // roof planes
    b.FlatTri(l0, t1, t0);
    b.FlatTri(r0, t0, t1);
    b.FlatTri(r0, t1, r1);
    b.FlatTri(l0, r0, r1);  // floor
    b.FlatTri(l0, r1, l1);
    return b.Done("Wedge");
}

MeshPtr Island(float radius, float depth, unsigned seed, Color top, Color earth) {
    constexpr int kSides = 11;
    Builder b;
    Vec3 rim[kSides], mid[kSides];
    const float step = 2 * kPi / float(kSides);
    for (int i = 0; i < kSides; ++i) {
        const float a = step * float(i);
        // With radius 10, rim points lie between 8.5 and 11.5 from the centre.
        const float r = radius * (0.85f + 0.3f * Rand01(seed));
        rim[i] = Ring2(a, r, 0);
        mid[i] = Ring2(a + step * 0.5f, r * (0.55f + 0.15f * Rand01(seed)),
                       -depth * (0.35f + 0.15f * Rand01(seed)));
    }
    const Vec3 tip{radius * 0.1f * (Rand01(seed) - 0.5f), -depth, 0};
    // The grass reaches down 8% of the depth, while the mid points start at 35%, so the earth
    // always begins below the band.
    const Vec3 grassLip{0, -depth * 0.08f, 0};
    for (int i = 0; i < kSides; ++i) {
        const int n = (i + 1) % kSides;
        b.FlatTri({0, 0, 0}, rim[n], rim[i], top);
        // A thin band of grass round the edge, then earth down to the tip.
        b.FlatTri(rim[i], rim[n], rim[n] + grassLip, top);
        b.FlatTri(rim[i], rim[n] + grassLip, rim[i] + grassLip, top);
        // The mid points sit half a step round from the rim points, so two triangles per side
        // zigzag between the rows before the last one closes to the tip.
        b.FlatTri(rim[i] + grassLip, rim[n] + grassLip, mid[i], earth);
        b.FlatTri(mid[i], rim[n] + grassLip, mid[n], earth);
        b.FlatTri(mid[i], mid[n], tip, earth);
    }
    return b.Done("Island");
}

}  // namespace eager

namespace {

// Wraps a generator in a mesh that is empty but for its name and one pending step. The name is set
// here because only the arrays are taken from the built mesh.
template <class Make>
MeshPtr Deferred(const char* name, Make make) {
    auto m = std::make_shared<Mesh>();
    m->name = name;
    m->Defer([make](Mesh& out) {
        // Replaces whatever the arrays held, so it has to stay the first step; steps a caller
        // defers later run after it and find the geometry in place. Mesh::Build raises the version
        // afterwards.
        MeshPtr built = make();
        out.vertices = std::move(built->vertices);
        out.indices = std::move(built->indices);
    });
    return m;
}

}  // namespace

// The arguments are captured by value because the step runs after this call has returned. The
// eager:: prefix matters: without it the lambda would call this function again and get a mesh
// whose arrays are still empty.
MeshPtr Cylinder(float radius, float height, int segments) {
    return Deferred("Cylinder", [=] { return eager::Cylinder(radius, height, segments); });
}
MeshPtr Disc(float radius, float thickness, int segments) {
    return Deferred("Disc", [=] { return eager::Disc(radius, thickness, segments); });
}
MeshPtr Sphere(float radius, int rings, int segments) {
    return Deferred("Sphere", [=] { return eager::Sphere(radius, rings, segments); });
}
MeshPtr Cone(float radius, float height, int segments) {
    return Deferred("Cone", [=] { return eager::Cone(radius, height, segments); });
}
MeshPtr Octahedron(float radius) {
    return Deferred("Octahedron", [=] { return eager::Octahedron(radius); });
}
MeshPtr Box(Vec3 size) {
    return Deferred("Box", [=] { return eager::Box(size); });
}
MeshPtr Quad(float width, float depth) {
    return Deferred("Quad", [=] { return eager::Quad(width, depth); });
}
MeshPtr Ring(float innerRadius, float outerRadius, int segments) {
    return Deferred("Ring", [=] { return eager::Ring(innerRadius, outerRadius, segments); });
}
MeshPtr Flag(float height, float clothWidth, float clothHeight, Color pole, Color cloth) {
    return Deferred("Flag",
                    [=] { return eager::Flag(height, clothWidth, clothHeight, pole, cloth); });
}
MeshPtr Tree(float height, Color trunk, Color crown) {
    return Deferred("Tree", [=] { return eager::Tree(height, trunk, crown); });
}
// The seed is copied into the step, so the shape does not depend on when, or in which order,
// meshes are first built.
MeshPtr Rock(float size, unsigned seed) {
    return Deferred("Rock", [=] { return eager::Rock(size, seed); });
}
MeshPtr Cloud(float size, unsigned seed) {
    return Deferred("Cloud", [=] { return eager::Cloud(size, seed); });
}
MeshPtr Frustum(float bottomRadius, float topRadius, float height, int segments) {
    return Deferred("Frustum",
                    [=] { return eager::Frustum(bottomRadius, topRadius, height, segments); });
}
MeshPtr Arc(float radius, float tube, float degrees, int segments, int sides) {
    return Deferred("Arc", [=] { return eager::Arc(radius, tube, degrees, segments, sides); });
}
MeshPtr Wedge(float width, float height, float depth) {
    return Deferred("Wedge", [=] { return eager::Wedge(width, height, depth); });
}
MeshPtr Island(float radius, float depth, unsigned seed, Color top, Color earth) {
    return Deferred("Island", [=] { return eager::Island(radius, depth, seed, top, earth); });
}

}  // namespace rt::shapes
