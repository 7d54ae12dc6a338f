#pragma once
// Physics queries against the colliders of one world: the nearest ray hit and the colliders
// overlapping a sphere. Only colliders that are enabled on active objects take part. Queries
// allocate nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/runtime/world.h"

namespace rt {

enum class TriggerQuery {
    Hit,     // triggers are found like solid colliders (pickups and targets rely on this)
    Ignore,  // only solid colliders
};

struct RaycastHit {
    Collider* collider = nullptr;
    SceneObject* object = nullptr;  // the collider's scene object
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;

    Transform* transform() const { return object ? &object->transform() : nullptr; }
};

inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

class PhysicsWorld : public WorldExtension {
  public:
    explicit PhysicsWorld(World&);

    // The physics of the current world, or of a given one.
    static PhysicsWorld& Get() { return Of(World::Get()); }
    static PhysicsWorld& Of(World& w) { return w.Extension<PhysicsWorld>(); }

    // Nearest collider the ray enters within maxDistance. The direction need not be of unit
    // length. False (and hit cleared) when nothing is hit.
    bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit,
                 float maxDistance = kInfiniteDistance, uint32_t layerMask = kDefaultLayers,
                 TriggerQuery triggers = TriggerQuery::Hit) const;

    // Colliders overlapping the sphere, nearest first, written into out; returns how many
    // were written (never more than out.size()).
    int OverlapSphere(Vec3 centre, float radius, std::span<Collider*> out,
                      uint32_t layerMask = kDefaultLayers,
                      TriggerQuery triggers = TriggerQuery::Hit) const;

    size_t colliderCount() const { return colliders_.size(); }

  private:
    friend class Collider;
    // Broad phase: every registered collider's world bounds, sorted by their near z (the road
    // runs along z). Queries test the exact shapes of the candidates in registration-slot
    // order, as a plain loop over every collider would, so ties resolve the same way.
    struct Entry {
        float zMin, zMax, xMin, xMax, yMin, yMax;
        Collider* collider;
    };
    void Register(Collider* c);
    void Unregister(Collider* c);
    void Moved(Collider* c);
    bool Accepts(const Collider* c, uint32_t mask, TriggerQuery triggers) const;
    // Brings the frames and bounds of what a query may find up to date.
    void Sync(uint32_t layerMask, TriggerQuery triggers) const;
    void Refresh(Entry& e) const;
    void Place(size_t i) const;
    // Lists in candidates_ (by slot) the colliders whose bounds meet the box.
    void Gather(Vec3 lo, Vec3 hi) const;

    std::vector<Collider*> colliders_;
    mutable std::vector<Collider*> moved_;
    mutable std::vector<Entry> entries_;
    mutable std::vector<uint32_t> candidates_;
    mutable float maxSpan_ = 0;  // largest zMax - zMin of any entry since the last rebuild
    mutable bool rebuild_ = false;
    mutable uint32_t shapeEdits_ = 0;
};

// The queries as the game calls them, on the current world.
struct Physics {
    static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit,
                        float maxDistance = kInfiniteDistance, uint32_t layerMask = kDefaultLayers,
                        TriggerQuery triggers = TriggerQuery::Hit) {
        return PhysicsWorld::Get().Raycast(origin, direction, hit, maxDistance, layerMask,
                                           triggers);
    }
    static int OverlapSphereNonAlloc(Vec3 centre, float radius, std::span<Collider*> results,
                                     uint32_t layerMask = kDefaultLayers,
                                     TriggerQuery triggers = TriggerQuery::Hit) {
        return PhysicsWorld::Get().OverlapSphere(centre, radius, results, layerMask, triggers);
    }
};

}  // namespace rt
