/*
 * Checks the distance from a point to a cylinder and to a box against the smallest distance found
 * by sampling the shape densely. Both shapes are scaled unevenly and rotated, so an answer that
 * left out the transform would not match.
 */
#include "platform/physics/collider.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime/world.h"

namespace rt {
namespace {

template <class C>
C* MakeShape(World& world, Vec3 pos, Vec3 scale, Vec3 euler) {
    SceneObject* o = world.CreateObject("shape");
    o->transform().SetLocalPosition(pos);
    o->transform().SetLocalScale(scale);
    o->transform().SetLocalEulerAngles(euler);
    return o->AddComponent<C>();
}

TEST(ColliderTest, DistanceMatchesTheShapeSurface) {
    World world;
    // Against brute-force sampling of each shape's surface, scaled and turned.
    auto* cyl = MakeShape<CylinderCollider>(world, {1, 2, 3}, {4, 0.4f, 1.2f}, {0, 30, 0});
    auto* box = MakeShape<BoxCollider>(world, {-4, 0, 0}, {2, 1, 3}, {10, 20, 30});

    auto sampledDistance = [](Collider* c, Vec3 p) {
        // Points of the shape in its own unscaled space, mapped to the world.
        Mat4 m = c->transform()->localToWorld();
        float best = 1e9f;
        const int n = 60;
        for (int i = 0; i <= n; ++i)
            for (int j = 0; j <= n; ++j)
                for (int k = 0; k <= 8; ++k) {
                    // For the cylinder, u is the angle, v the fraction of the radius and w the
                    // height; for the box they are the three axes. Running v from 0 to 1 fills the
                    // cylinder's volume instead of tracing its skin alone.
                    float u = float(i) / n, v = float(j) / n, w = float(k) / 8;
                    Vec3 local;
                    if (auto* cy = dynamic_cast<CylinderCollider*>(c)) {
                        float ang = u * 2 * kPi, r = cy->radius * v;
                        local = {r * std::cos(ang), (w - 0.5f) * cy->height, r * std::sin(ang)};
                    } else {
                        auto* b = static_cast<BoxCollider*>(c);
                        local = Scale(Vec3{u - 0.5f, v - 0.5f, w - 0.5f}, b->size);
                    }
                    // Measured after mapping to the world, because uneven scale changes which
                    // point is nearest.
                    best = std::min(best, Distance(m.MultiplyPoint(local), p));
                }
        return best;
    };
    const Vec3 probes[] = {{4, 2, 3},  {1, 3, 5},  {3, 2.5f, 4.5f}, {-1, 2, 1},
                           {-6, 1, 2}, {-4, 3, 0}, {-2, -1, -2}};
    for (Vec3 p : probes)
        for (Collider* c : {static_cast<Collider*>(cyl), static_cast<Collider*>(box)}) {
            float expected = sampledDistance(c, p);
            if (expected < 0.05f) continue;  // inside or touching: not this check's concern
            SCOPED_TRACE(testing::Message() << (c == cyl ? "cylinder" : "box") << " " << p.x << ","
                                            << p.y << "," << p.z);
            // The true nearest point can fall between samples, so the sampled distance tends to
            // come out slightly long; 0.06 leaves room for that.
            EXPECT_NEAR(c->DistanceTo(c->WorldFrame(), p), expected, 0.06f);
        }
}

}  // namespace
}  // namespace rt
