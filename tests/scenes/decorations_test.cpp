// The upgrade decorations stay clear of the road: every point of every piece, moving parts
// through their whole turn and bob included, is either far enough out sideways or well
// under or over the discs and the bouncing ball.
#include "scenes/decorations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "economy/decor_motion.h"
#include "economy/upgrade_manager.h"
#include "platform/render/mesh_renderer.h"
#include "shell/decor_element_order.h"

namespace {

// The road's reach sideways: the widest side road (11.4 out) with its disc (1.9), the lag of
// the scenery root behind the ball (about 3) and a margin. Heights: the discs at 0, the ball
// 3 above them, and the scenery root rising at most 1.5 before the ball has passed.
constexpr float kReach = 17;
constexpr float kBelow = -1.5f;
constexpr float kAbove = 6;

struct Offender {
    std::string part;
    rt::Vec3 at;
};

void Check(const rt::MeshRenderer& r, std::vector<Offender>& out) {
    const rt::SceneObject* o = r.gameObject();
    const rt::Mat4 m = o->transform().localToWorld();
    const DecorMotion* motion = o->GetComponent<DecorMotion>();
    const bool turns = motion && motion->degreesPerSecond != 0;
    const float bob = motion ? std::fabs(motion->bobHeight) : 0;
    r.mesh->Build();
    for (const rt::MeshVertex& v : r.mesh->vertices)
        for (int step = 0; step < (turns ? 36 : 1); ++step) {
            const rt::Vec3 local =
                turns ? rt::Quat::AngleAxis(10.0f * float(step), motion->axis) * v.position
                      : v.position;
            const rt::Vec3 p = m.MultiplyPoint(local);
            if (std::fabs(p.x) >= kReach) continue;
            if (p.y + bob < kBelow || p.y - bob > kAbove) continue;
            out.push_back({o->name, p});
            return;
        }
}

TEST(Decorations, TwelveOrMoreInBuyingOrderEachWithItsFlightDepthAndClearOfTheRoad) {
    rt::World w;
    std::vector<rt::SceneObject*> all = Decorations::BuildTemplates(w);
    ASSERT_GE(all.size(), 12u);
    std::set<std::string> names;
    size_t triangles = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        rt::SceneObject* d = all[i];
        SCOPED_TRACE(d->name);
        EXPECT_TRUE(d->isTemplate());
        EXPECT_TRUE(d->survivesLoads());
        // Names are told apart by containment when spawning: none may hold another.
        for (const std::string& n : names) {
            EXPECT_EQ(d->name.find(n), std::string::npos);
            EXPECT_EQ(n.find(d->name), std::string::npos);
        }
        names.insert(d->name);
        auto* order = d->GetComponent<DecorElementOrder>();
        ASSERT_TRUE(order);
        EXPECT_EQ(order->number, int(i));
        EXPECT_EQ(d->transform().localPosition().y, UpgradeManager::yDecal);
        std::vector<rt::MeshRenderer*> parts;
        d->GetComponentsInChildren(parts, true);
        EXPECT_FALSE(parts.empty());
        std::vector<Offender> hits;
        for (auto* r : parts) {
            Check(*r, hits);
            triangles += r->mesh->triangleCount();
        }
        for (auto& h : hits)
            ADD_FAILURE() << h.part << " reaches the road at (" << h.at.x << ", " << h.at.y << ", "
                          << h.at.z << ")";
    }
    // The whole scenery stays cheap to draw in software rendering.
    EXPECT_LT(triangles, 60000u);
    RecordProperty("triangles", int(triangles));
}

}  // namespace
