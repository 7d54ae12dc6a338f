/*
 * Exercises raycasts and sphere overlaps against colliders placed in a live world. The fixture
 * holds the World and resets the shared layer names; its helpers place a shape and fire a short
 * downward ray. The queries are static and take no world argument, so they answer for whichever
 * world is current. Most cases pin down hand-computed distances, masks, triggers and lifetimes,
 * while one compares random queries with a plain loop over the same colliders as the scene keeps
 * changing.
 */
#include "platform/physics/physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace rt {
namespace {

// Bits 8 and 12 together make the 0x1100 mask that the layer cases use.
constexpr int kPlatformLayer = 8;
constexpr int kTargetLayer = 12;

class PhysicsTest : public ::testing::Test {
  protected:
    // Layer names are static and outlive the fixture's world, so they are put back to a known
    // state before each test.
    void SetUp() override {
        Layers::ResetNames();
        Layers::SetName(9, "ENEMY");
        Layers::SetName(10, "DIAMOND");
    }
    // Position and scale are local, so with a parent they are relative to it. The layer and
    // transform are set before the component is added.
    template <class C>
    C* Make(const char* name, Vec3 pos, int layer = kPlatformLayer, Vec3 scale = Vec3::One(),
            SceneObject* parent = nullptr) {
        SceneObject* o = world.CreateObject(name, parent);
        o->layer = layer;
        o->transform().SetLocalPosition(pos);
        o->transform().SetLocalScale(scale);
        return o->AddComponent<C>();
    }
    // The reach is 10, so a ray started at y = 5 covers heights down to -5. The hit details are
    // dropped; callers that need them cast their own ray.
    bool HitsDown(Vec3 from, uint32_t mask = kDefaultLayers) {
        RaycastHit hit;
        return Physics::Raycast(from, {0, -1, 0}, hit, 10, mask);
    }

    World world;
};

TEST_F(PhysicsTest, RayFindsNearestHitWithinDistance) {
    auto* low = Make<BoxCollider>("low", {0, 0, 0});
    auto* high = Make<BoxCollider>("high", {0, 3, 0});
    RaycastHit hit;
    // The top of the upper unit box is at 3.5, so the distance from 10 is 6.5. Measured in
    // multiples of the length-2 direction it would be 3.25, which shows that distance is in world
    // units.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -2, 0}, hit));  // direction need not be unit
    EXPECT_EQ(hit.collider, high);
    EXPECT_EQ(hit.object, high->gameObject());
    EXPECT_FLOAT_EQ(hit.distance, 6.5f);
    EXPECT_NEAR(hit.point.y, 3.5f, 1e-5f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);

    // Out of reach, then exactly at reach.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 6.4f));
    // A miss clears the result, so the collider from the earlier hit does not linger.
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 6.5f));

    // Pointing away, or with no direction at all, finds nothing.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, 1, 0}, hit));
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, 0, 0}, hit));

    // From between the two, the lower one.
    ASSERT_TRUE(Physics::Raycast({0, 2, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, low);
}

TEST_F(PhysicsTest, RayStartingInsideAColliderPassesThroughIt) {
    // Scaled by 4, this box spans -2 to 2 on each axis. The ray starts at its centre and leaves
    // through the bottom face without reporting it, then meets the next box at -4.5.
    Make<BoxCollider>("around", {0, 0, 0}, kPlatformLayer, {4, 4, 4});
    auto* below = Make<BoxCollider>("below", {0, -5, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, below);
}

TEST_F(PhysicsTest, LayerMasksChooseWhatIsHit) {
    int enemy = Layers::NameToLayer("ENEMY");
    ASSERT_EQ(enemy, 9);
    // The boxes are stacked along one ray, which meets them at heights 6, 4, 2 and 0. The expected
    // name is therefore the highest box whose layer the mask accepts.
    Make<BoxCollider>("spike", {0, 4, 0}, enemy);
    Make<BoxCollider>("target", {0, 2, 0}, kTargetLayer);
    Make<BoxCollider>("disc", {0, 0, 0}, kPlatformLayer);
    Make<BoxCollider>("other", {0, 6, 0}, 3);

    struct Case {
        uint32_t mask;
        const char* expected;  // null: no hit
    };
    // The three misses have different causes: a named layer with no collider on it, a name that
    // was never set, and an empty mask.
    const Case cases[] = {
        {kDefaultLayers, "other"},
        {LayerBit(enemy) | 0x1100u, "spike"},
        {0x1100u, "target"},
        {LayerBit(kPlatformLayer), "disc"},
        {Layers::GetMask({"DIAMOND"}), nullptr},
        {Layers::GetMask({"NOPE"}), nullptr},
        {0, nullptr},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        bool found = Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 20, c.mask);
        SCOPED_TRACE(c.mask);
        if (!c.expected) {
            EXPECT_FALSE(found);
        } else {
            ASSERT_TRUE(found);
            EXPECT_EQ(hit.object->name, c.expected);
        }
    }
}

TEST_F(PhysicsTest, CylinderFollowsNonUniformScaleAndRotation) {
    // A disc of radius 0.5 widened to 2 across and 1 deep.
    auto* disc = Make<CylinderCollider>("disc", {0, 0, 0}, kPlatformLayer, {4, 0.2f, 2});
    EXPECT_TRUE(HitsDown({1.9f, 5, 0}));
    EXPECT_FALSE(HitsDown({2.1f, 5, 0}));
    EXPECT_TRUE(HitsDown({0, 5, 0.9f}));
    EXPECT_FALSE(HitsDown({0, 5, 1.1f}));
    // Elliptic, not boxy: the corner of the bounding box is outside.
    EXPECT_FALSE(HitsDown({1.8f, 5, 0.8f}));
    // With half widths 2 and 1, a point is inside when (x/2)^2 + z^2 is at most 1. The corner
    // point gives 0.81 + 0.64 = 1.45 and misses; this one gives 0.36 + 0.49 = 0.85 and hits.
    EXPECT_TRUE(HitsDown({1.2f, 5, 0.7f}));

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 0.1f, 1e-5f);  // the top of a flattened disc

    // Side hit: along x the disc is 2 wide.
    ASSERT_TRUE(Physics::Raycast({-10, 0, 0}, {1, 0, 0}, hit));
    // The ray starts at x = -10 and the near edge is at -2, which leaves 8.
    EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);

    // Turned a quarter about Y, the long axis lies along z.
    disc->transform()->SetLocalEulerAngles({0, 90, 0});
    EXPECT_FALSE(HitsDown({1.9f, 5, 0}));
    EXPECT_TRUE(HitsDown({0, 5, 1.9f}));

    // The scale of a parent counts too.
    disc->transform()->SetLocalEulerAngles({0, 0, 0});
    disc->transform()->SetLocalScale({1, 1, 1});
    SceneObject* road = world.CreateObject("road");
    road->transform().SetLocalScale({3, 1, 1});
    // Passing false keeps the disc's local scale of 1, so the parent's 3 widens the radius from
    // 0.5 to 1.5 along x. The probes at 1.4 and 1.6 sit on either side of that edge.
    disc->gameObject()->SetParent(road, false);
    EXPECT_TRUE(HitsDown({1.4f, 5, 0}));
    EXPECT_FALSE(HitsDown({1.6f, 5, 0}));
}

TEST_F(PhysicsTest, RotatedBoxAndScaledSphere) {
    auto* box = Make<BoxCollider>("box", {0, 0, 0});
    box->transform()->SetLocalEulerAngles({0, 45, 0});
    // A unit box turned 45 degrees reaches 0.707 along x.
    EXPECT_TRUE(HitsDown({0.65f, 5, 0}));
    EXPECT_FALSE(HitsDown({0.75f, 5, 0}));
    // The turned square holds points with |x| + |z| up to about 0.707; here the sum is 0.9.
    EXPECT_FALSE(HitsDown({0.45f, 5, 0.45f}));  // where the corner was before turning

    // A sphere takes the largest axis of its scale.
    auto* ball = Make<SphereCollider>("ball", {10, 0, 0}, kPlatformLayer, {1, 3, 1});
    ball->center = {0, 0, 0};
    // The scale of 3 on y turns the radius 0.5 into 1.5 along x as well, so the edge is at 11.5.
    EXPECT_TRUE(HitsDown({11.4f, 5, 0}));
    EXPECT_FALSE(HitsDown({11.6f, 5, 0}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 5, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 1.5f, 1e-4f);
}

TEST_F(PhysicsTest, TriggersAreHitUnlessTheQuerySkipsThem) {
    auto* pickup = Make<SphereCollider>("pickup", {0, 2, 0});
    pickup->isTrigger = true;
    auto* disc = Make<BoxCollider>("disc", {0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, pickup);
    ASSERT_TRUE(
        Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 20, kDefaultLayers, TriggerQuery::Ignore));
    EXPECT_EQ(hit.collider, disc);

    Collider* found[2] = {};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 2, 0}, 0.1f, found), 1);
    EXPECT_EQ(found[0], pickup);
    // The small sphere stays well above the disc's top at 0.5, so skipping the trigger leaves
    // nothing to find.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 2, 0}, 0.1f, found, kDefaultLayers,
                                             TriggerQuery::Ignore),
              0);
}

TEST_F(PhysicsTest, InactiveDisabledAndDestroyedCollidersAreNeverFound) {
    SceneObject* platform = world.CreateObject("platform");
    auto* disc = Make<BoxCollider>("disc", {0, 0, 0}, kPlatformLayer, Vec3::One(), platform);
    Collider* found[1] = {};
    // Adds the ray result to the overlap count, so 2 means that both kinds of query see the disc
    // and 0 that neither does. A 1 would mean that they disagree.
    auto hitCount = [&] {
        return int(HitsDown({0, 5, 0})) + Physics::OverlapSphereNonAlloc({0, 0, 0}, 1, found);
    };
    EXPECT_EQ(hitCount(), 2);

    platform->SetActive(false);  // the parent: its child is inactive in the hierarchy
    EXPECT_EQ(hitCount(), 0);
    platform->SetActive(true);
    EXPECT_EQ(hitCount(), 2);

    disc->SetEnabled(false);
    EXPECT_EQ(hitCount(), 0);
    disc->SetEnabled(true);
    EXPECT_EQ(hitCount(), 2);

    // Templates are never live; their copies are.
    SceneObject* tmpl = world.CreateTemplate("spike");
    tmpl->layer = kPlatformLayer;
    tmpl->AddComponent<BoxCollider>();
    tmpl->transform().SetLocalPosition({20, 0, 0});
    EXPECT_FALSE(HitsDown({20, 5, 0}));
    // The copy takes over the template's collider, layer and position, which is why the same ray
    // at x = 20 now hits.
    SceneObject* copy = world.Instantiate(tmpl);
    EXPECT_TRUE(HitsDown({20, 5, 0}));

    world.Destroy(platform);
    world.Destroy(copy);
    EXPECT_EQ(hitCount(), 2);  // destroy waits for the end of the frame
    world.Step(1.0 / 60);
    EXPECT_EQ(hitCount(), 0);
    EXPECT_FALSE(HitsDown({20, 5, 0}));
    // Destroying the platform took its child disc along. The template was not destroyed, so a
    // count of zero also shows that its collider is not registered.
    EXPECT_EQ(PhysicsWorld::Get().colliderCount(), 0u);
}

TEST_F(PhysicsTest, OverlapFillsAFixedArrayNearestFirstWithoutOverflow) {
    int diamond = Layers::NameToLayer("DIAMOND");
    for (int i = 0; i < 6; ++i) {
        // Created from the farthest, x = 1.5, to the nearest, x = 0, so that creation order cannot
        // pass for distance order.
        auto* s = Make<SphereCollider>("s", {float(5 - i) * 0.3f, 0, 0}, diamond);
        s->radius = 0.1f;
    }
    Make<SphereCollider>("far", {30, 0, 0}, diamond);
    Make<SphereCollider>("other layer", {0, 0, 0}, kPlatformLayer);

    // A marker pointer that is compared but never dereferenced. If it changes, the query wrote
    // past the two slots it was given.
    Collider* sentinel = reinterpret_cast<Collider*>(0x1);
    Collider* buf[4] = {nullptr, nullptr, sentinel, sentinel};
    std::span<Collider*> two(buf, 2);
    // Six spheres are in range for two slots. The result must be the nearest two, not the first
    // two met, and the return value is the number written, not the number in range.
    int n = Physics::OverlapSphereNonAlloc({0, 0, 0}, 2.0f, two, LayerBit(diamond));
    ASSERT_EQ(n, 2);
    EXPECT_EQ(buf[2], sentinel);
    EXPECT_EQ(buf[3], sentinel);
    EXPECT_FLOAT_EQ(buf[0]->transform()->position().x, 0.0f);
    EXPECT_FLOAT_EQ(buf[1]->transform()->position().x, 0.3f);

    Collider* all[16] = {};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 2.0f, all, LayerBit(diamond)), 6);
    for (int i = 1; i < 6; ++i)
        EXPECT_LT(all[i - 1]->transform()->position().x, all[i]->transform()->position().x);
    // The default mask also lets in the sphere on the platform layer, making seven; the one at x =
    // 30 is still out of range.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 2.0f, all), 7);

    // No room, a negative radius and a NaN centre each give a count of zero.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 2.0f, std::span<Collider*>()), 0);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, -1.0f, all), 0);
    const float nan = std::nanf("");
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({nan, 0, 0}, 2.0f, all), 0);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({nan, 5, 0}, {0, -1, 0}, hit));
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit, nan));
}

// The broad phase and the cached frames must give exactly what testing every collider's
// freshly computed frame gives, while things move, resize, switch off and change layer.
TEST_F(PhysicsTest, QueriesMatchABruteForceLoopWhileTheRoadChanges) {
    // The fixed seed replays the same sequence of edits and queries, so a failing step can be
    // reproduced.
    std::mt19937 rng(7);
    auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    auto pick = [&](size_t n) { return size_t(rng() % n); };
    std::vector<SceneObject*> holders;
    std::vector<Collider*> all;
    for (int i = 0; i < 40; ++i) {
        SceneObject* h = world.CreateObject("platform");
        h->transform().SetLocalPosition({uni(-4, 4), uni(-1, 1), 5.0f * float(i)});
        holders.push_back(h);
        for (int k = 0; k < 4; ++k) {
            // Odd shapes hang from the holder and even ones stand alone, so moving a holder must
            // also move two colliders that were not touched themselves.
            SceneObject* p = k % 2 ? h : nullptr;
            Vec3 pos = p ? Vec3{uni(-1, 1), uni(0, 1), uni(-1, 1)}
                         : Vec3{uni(-4, 4), uni(-1, 2), uni(0, 200)};
            Vec3 scale{uni(0.5f, 3), uni(0.5f, 2), uni(0.5f, 3)};
            // One sphere, one box and two cylinders per holder start on layers 8 to 11, and the
            // last cylinder is a trigger.
            Collider* c =
                k == 0 ? static_cast<Collider*>(Make<SphereCollider>("s", pos, 8 + k, scale, p))
                : k == 1
                    ? static_cast<Collider*>(Make<BoxCollider>("b", pos, 8 + k, scale, p))
                    : static_cast<Collider*>(Make<CylinderCollider>("c", pos, 8 + k, scale, p));
            c->isTrigger = k == 3;
            all.push_back(c);
        }
    }
    // The reference filter: a collider counts if it is findable, its layer is in the mask, and it
    // is not a trigger that the query ignores.
    auto accepts = [](Collider* c, uint32_t mask, TriggerQuery tq) {
        return c->findable() && !(c->isTrigger && tq == TriggerQuery::Ignore) &&
               (LayerBit(c->layer()) & mask);
    };
    int hits = 0, overlaps = 0;
    for (int step = 0; step < 60; ++step) {
        // Six random edits come before the queries of the round, and the world steps after them.
        // The queries must therefore see the edits at once, without waiting for a frame.
        for (int m = 0; m < 6; ++m) {
            Collider* c = all[pick(all.size())];
            Transform* t = c->transform();
            switch (rng() % 8) {
                case 0:
                    t->SetLocalPosition(t->localPosition() + Vec3{uni(-1, 1), 0, uni(-3, 3)});
                    break;
                case 1:
                    t->SetLocalEulerAngles({uni(0, 360), uni(0, 360), uni(0, 360)});
                    break;
                case 2:
                    t->SetLocalScale({uni(0.3f, 3), uni(0.3f, 3), uni(0.3f, 3)});
                    break;
                case 3:
                    c->SetEnabled(!c->enabled());
                    break;
                case 4:
                    // The layer, and in later cases the centre, radius, size and height, are
                    // assigned directly instead of through a setter. A cache that relied on setter
                    // calls to learn of changes would go stale here.
                    c->gameObject()->layer = 8 + int(rng() % 4);
                    break;
                case 5:
                    c->center = {uni(-0.5f, 0.5f), uni(-0.5f, 0.5f), 0};
                    break;
                case 6:
                    if (auto* s = dynamic_cast<SphereCollider*>(c)) s->radius = uni(0.2f, 1.5f);
                    if (auto* b = dynamic_cast<BoxCollider*>(c)) b->size = {uni(0.5f, 2), 1, 1};
                    if (auto* y = dynamic_cast<CylinderCollider*>(c)) y->height = uni(0.1f, 2);
                    break;
                default:
                    holders[pick(holders.size())]->transform().SetLocalPosition(
                        {uni(-4, 4), uni(-1, 1), uni(0, 200)});
            }
        }
        for (int q = 0; q < 20; ++q) {
            // Every third query takes all layers. The others take layer 9 plus one more that
            // depends on q: q = 4 gives layers 8 and 9, while q = 5 gives layer 9 alone.
            const uint32_t mask = q % 3 ? (1u << (8 + q % 4)) | (1u << 9) : kAllLayers;
            const TriggerQuery tq = q % 2 ? TriggerQuery::Ignore : TriggerQuery::Hit;
            Vec3 origin{uni(-5, 5), uni(2, 6), uni(-5, 205)};
            Vec3 dir = q % 4 == 0 ? Vec3{0, -1, 0}
                                  : Vec3{uni(-1, 1), uni(-1, 0.2f), uni(-1, 1)}.Normalized();
            float reach = q % 5 == 0 ? kInfiniteDistance : uni(1, 30);
            float best = reach;
            Collider* want = nullptr;
            // Normalizing a vector that is already normalized can still shift its last bits, and
            // the distances below are compared exactly.
            const Vec3 unit = dir.Normalized();  // as the query takes it
            for (Collider* c : all) {
                if (!accepts(c, mask, tq)) continue;
                Vec3 n;
                float d = c->RayEntry(c->WorldFrame(), origin, unit, n);
                // A negative entry distance means a miss. A hit exactly at the reach counts, and
                // on a tie the earlier collider in creation order stays, so the query has to break
                // ties the same way.
                if (d >= 0 && d <= best && !(want && d == best)) best = d, want = c;
            }
            RaycastHit hit;
            ASSERT_EQ(Physics::Raycast(origin, dir, hit, reach, mask, tq), want != nullptr);
            ASSERT_EQ(hit.collider, want) << "step " << step << " ray " << q;
            if (want) {
                EXPECT_EQ(hit.distance, best);
                ++hits;
            }

            Vec3 centre{uni(-5, 5), uni(-1, 2), uni(-5, 205)};
            float radius = uni(0.1f, 4);
            std::vector<std::pair<float, Collider*>> near;
            for (Collider* c : all)
                if (accepts(c, mask, tq)) {
                    float d = c->DistanceTo(c->WorldFrame(), centre);
                    if (d <= radius) near.emplace_back(d, c);
                }
            // The stable sort keeps creation order among equal distances, and the query's output
            // is checked slot by slot against that order.
            std::stable_sort(near.begin(), near.end(),
                             [](auto& a, auto& b) { return a.first < b.first; });
            // This must hold the whole expected list. With more than 64 colliders in range the
            // count would be capped and the size check would fail.
            Collider* got[64];
            int n = Physics::OverlapSphereNonAlloc(centre, radius, got, mask, tq);
            ASSERT_EQ(size_t(n), near.size()) << "step " << step << " overlap " << q;
            for (int i = 0; i < n; ++i) EXPECT_EQ(got[i], near[size_t(i)].second);
            overlaps += n;
        }
        world.Step(1.0 / 60);
    }
    EXPECT_GT(hits, 100);  // the queries do find things
    EXPECT_GT(overlaps, 100);
}

TEST_F(PhysicsTest, EachWorldHasItsOwnColliders) {
    Make<BoxCollider>("disc", {0, 0, 0});
    EXPECT_EQ(PhysicsWorld::Get().colliderCount(), 1u);
    {
        // While it lives, the inner world is the one the static queries use. When the block ends
        // the outer world is current again with its collider intact, as the last check shows.
        World inner;
        EXPECT_EQ(PhysicsWorld::Get().colliderCount(), 0u);
        EXPECT_FALSE(HitsDown({0, 5, 0}));
    }
    EXPECT_TRUE(HitsDown({0, 5, 0}));
}

}  // namespace
}  // namespace rt
