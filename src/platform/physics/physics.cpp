#include "platform/physics/physics.h"

#include <cmath>

namespace rt {

namespace {
// Enough for a full road of platforms with their pickups before the list ever grows.
constexpr size_t kInitialColliders = 1024;
bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A platform's colliders sit on children of one object and are registered together: one
// query works out that shared parent's matrix once instead of once per collider.
struct ParentCache {
    const Transform* parent = nullptr;
    Mat4 matrix;
};

ShapeFrame FrameOf(const Collider* c, ParentCache& cache) {
    const Transform& t = c->gameObject()->transform();
    Mat4 local = Mat4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    const Transform* p = t.parent();
    if (!p) return c->WorldFrame(local);
    if (p != cache.parent) {
        cache.parent = p;
        cache.matrix = p->localToWorld();
    }
    return c->WorldFrame(cache.matrix * local);
}

}  // namespace

PhysicsWorld::PhysicsWorld(World&) {
    colliders_.reserve(kInitialColliders);
}

void PhysicsWorld::Register(Collider* c) {
    if (c->slot_ < colliders_.size() && colliders_[c->slot_] == c) return;
    c->slot_ = colliders_.size();
    colliders_.push_back(c);
}

void PhysicsWorld::Unregister(Collider* c) {
    size_t i = c->slot_;
    if (i >= colliders_.size() || colliders_[i] != c) return;
    colliders_[i] = colliders_.back();
    colliders_[i]->slot_ = i;
    colliders_.pop_back();
    c->slot_ = size_t(-1);
}

bool PhysicsWorld::Accepts(const Collider* c, uint32_t mask, TriggerQuery triggers) const {
    if (!c->findable()) return false;
    if (c->isTrigger && triggers == TriggerQuery::Ignore) return false;
    return (LayerBit(c->layer()) & mask) != 0;
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance,
                           uint32_t layerMask, TriggerQuery triggers) const {
    hit = RaycastHit{};
    Vec3 dir = direction.Normalized();
    if (dir == Vec3{} || !(maxDistance >= 0) || !Finite(origin) || !Finite(dir)) return false;
    float best = maxDistance;
    ParentCache cache;
    for (Collider* c : colliders_) {
        if (!Accepts(c, layerMask, triggers)) continue;
        Vec3 normal;
        float t = c->RayEntry(FrameOf(c, cache), origin, dir, normal);
        // Written so that a NaN (from a NaN origin) is never a hit.
        if (!(t >= 0 && t <= best) || (hit.collider && t == best)) continue;
        best = t;
        hit.collider = c;
        hit.normal = normal;
    }
    if (!hit.collider) return false;
    hit.object = hit.collider->gameObject();
    hit.distance = best;
    hit.point = origin + dir * best;
    return true;
}

int PhysicsWorld::OverlapSphere(Vec3 centre, float radius, std::span<Collider*> out,
                                uint32_t layerMask, TriggerQuery triggers) const {
    if (out.empty() || !(radius >= 0) || !Finite(centre)) return 0;
    // Keep the nearest ones: insertion into the caller's array, distances on the stack.
    constexpr size_t kKept = 64;
    std::array<float, kKept> dist{};
    const size_t cap = out.size();
    size_t n = 0;
    ParentCache cache;
    for (Collider* c : colliders_) {
        if (!Accepts(c, layerMask, triggers)) continue;
        float d = c->DistanceTo(FrameOf(c, cache), centre);
        if (!(d <= radius)) continue;  // NaN included
        size_t pos = n;
        // Beyond kKept results the order is by discovery, not distance.
        if (cap <= kKept)
            while (pos > 0 && dist[pos - 1] > d) --pos;
        if (pos >= cap) continue;
        size_t last = std::min(n, cap - 1);
        for (size_t k = last; k > pos; --k) {
            out[k] = out[k - 1];
            if (k < kKept) dist[k] = dist[k - 1];
        }
        out[pos] = c;
        if (pos < kKept) dist[pos] = d;
        if (n < cap) ++n;
    }
    return int(n);
}

}  // namespace rt
