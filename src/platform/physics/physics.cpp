#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rt {

namespace {
// Enough for a full road of platforms with their pickups before the list ever grows.
constexpr size_t kInitialColliders = 1024;
bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Bounds are widened a little so rounding in the exact tests never makes a shape reach past
// them.
constexpr float kPadAbs = 1e-3f, kPadRel = 1e-4f;

}  // namespace

void Collider::OnTransformChanged() {
    if (physics_) physics_->Moved(this);
}

PhysicsWorld::PhysicsWorld(World&) {
    colliders_.reserve(kInitialColliders);
    moved_.reserve(kInitialColliders);
    entries_.reserve(kInitialColliders);
    candidates_.reserve(kInitialColliders);
    shapeEdits_ = g_shapeEdits;
}

void PhysicsWorld::Register(Collider* c) {
    if (c->slot_ < colliders_.size() && colliders_[c->slot_] == c) return;
    c->slot_ = colliders_.size();
    colliders_.push_back(c);
    c->physics_ = this;
    c->gameObject()->transform().AddListener(c);
    // Last in z order until the next query places it.
    const float inf = std::numeric_limits<float>::infinity();
    c->entry_ = uint32_t(entries_.size());
    entries_.push_back({inf, inf, inf, inf, inf, inf, c});
    Moved(c);
}

void PhysicsWorld::Unregister(Collider* c) {
    size_t i = c->slot_;
    if (i >= colliders_.size() || colliders_[i] != c) return;
    colliders_[i] = colliders_.back();
    colliders_[i]->slot_ = i;
    colliders_.pop_back();
    c->slot_ = size_t(-1);
    c->gameObject()->transform().RemoveListener(c);
    c->physics_ = nullptr;
    if (c->moved_) {
        moved_.erase(std::find(moved_.begin(), moved_.end(), c));
        c->moved_ = false;
    }
    entries_.erase(entries_.begin() + c->entry_);
    for (size_t k = c->entry_; k < entries_.size(); ++k) entries_[k].collider->entry_ = uint32_t(k);
}

void PhysicsWorld::Moved(Collider* c) {
    if (c->moved_) return;
    c->moved_ = true;
    moved_.push_back(c);
}

void PhysicsWorld::Refresh(Entry& e) const {
    Collider* c = e.collider;
    const ShapeFrame& f = c->frame_ = c->WorldFrame(c->gameObject()->transform().localToWorld());
    float lo[3], hi[3];
    bool finite = true;
    for (int k = 0; k < 3; ++k) {
        float half = 0;
        for (int i = 0; i < 3; ++i) half += std::fabs(f.axis[i][k]) * f.extent[i];
        if (c->round()) half = std::max(f.extent.x, std::max(f.extent.y, f.extent.z));
        const float pad = kPadAbs + kPadRel * (std::fabs(f.centre[k]) + half);
        lo[k] = f.centre[k] - half - pad;
        hi[k] = f.centre[k] + half + pad;
        finite = finite && std::isfinite(lo[k]) && std::isfinite(hi[k]);
    }
    if (!finite) {
        // Nothing sensible to bound: always a candidate.
        const float inf = std::numeric_limits<float>::infinity();
        lo[0] = lo[1] = lo[2] = -inf;
        hi[0] = hi[1] = hi[2] = inf;
    }
    e.xMin = lo[0], e.xMax = hi[0], e.yMin = lo[1], e.yMax = hi[1], e.zMin = lo[2], e.zMax = hi[2];
    maxSpan_ = std::max(maxSpan_, e.zMax - e.zMin);
}

// Moves entry i to its place in the z order.
void PhysicsWorld::Place(size_t i) const {
    while (i > 0 && entries_[i - 1].zMin > entries_[i].zMin) {
        std::swap(entries_[i - 1], entries_[i]);
        entries_[i].collider->entry_ = uint32_t(i);
        --i;
    }
    while (i + 1 < entries_.size() && entries_[i + 1].zMin < entries_[i].zMin) {
        std::swap(entries_[i + 1], entries_[i]);
        entries_[i].collider->entry_ = uint32_t(i);
        ++i;
    }
    entries_[i].collider->entry_ = uint32_t(i);
}

void PhysicsWorld::Sync(uint32_t layerMask, TriggerQuery triggers) const {
    if (shapeEdits_ != g_shapeEdits) {
        // A shape field was written somewhere: look at every shape again.
        shapeEdits_ = g_shapeEdits;
        rebuild_ = true;
    }
    if (rebuild_) {
        rebuild_ = false;
        for (Collider* c : moved_) c->moved_ = false;
        moved_.clear();
        entries_.clear();
        maxSpan_ = 0;
        for (Collider* c : colliders_) {
            entries_.push_back({0, 0, 0, 0, 0, 0, c});
            Refresh(entries_.back());
        }
        std::sort(entries_.begin(), entries_.end(),
                  [](const Entry& a, const Entry& b) { return a.zMin < b.zMin; });
        for (size_t i = 0; i < entries_.size(); ++i) entries_[i].collider->entry_ = uint32_t(i);
        return;
    }
    // Only what this query can find is brought up to date; the rest waits for a query that
    // looks at its layer. Indexes: reading a transform never tells this list's owners.
    size_t keep = 0;
    for (size_t k = 0; k < moved_.size(); ++k) {
        Collider* c = moved_[k];
        if (!Accepts(c, layerMask, triggers)) {
            moved_[keep++] = c;
            continue;
        }
        c->moved_ = false;
        Refresh(entries_[c->entry_]);
        Place(c->entry_);
    }
    moved_.resize(keep);
}

void PhysicsWorld::Gather(Vec3 lo, Vec3 hi) const {
    candidates_.clear();
    const float from = lo.z - maxSpan_;
    auto first = std::lower_bound(entries_.begin(), entries_.end(), from,
                                  [](const Entry& e, float z) { return e.zMin < z; });
    // NaN bounds (from a NaN query) meet nothing, as the exact tests would say.
    for (auto it = first; it != entries_.end() && it->zMin <= hi.z; ++it) {
        if (it->zMax < lo.z || it->xMax < lo.x || it->xMin > hi.x || it->yMax < lo.y ||
            it->yMin > hi.y)
            continue;
        candidates_.push_back(uint32_t(it->collider->slot_));
    }
    // Unbounded entries sort first with zMin -inf; the lower bound above may skip them.
    for (auto it = entries_.begin(); it != first && it->zMin == -kInfiniteDistance; ++it)
        candidates_.push_back(uint32_t(it->collider->slot_));
    std::sort(candidates_.begin(), candidates_.end());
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
    Sync(layerMask, triggers);
    Vec3 lo, hi;
    for (int k = 0; k < 3; ++k) {
        float end = dir[k] == 0 ? origin[k]
                    : std::isfinite(maxDistance)
                        ? origin[k] + dir[k] * maxDistance
                        : (dir[k] > 0 ? kInfiniteDistance : -kInfiniteDistance);
        lo[k] = std::min(origin[k], end);
        hi[k] = std::max(origin[k], end);
    }
    Gather(lo, hi);
    for (uint32_t slot : candidates_) {
        Collider* c = colliders_[slot];
        if (!Accepts(c, layerMask, triggers)) continue;
        Vec3 normal;
        float t = c->RayEntry(c->frame_, origin, dir, normal);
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
    Sync(layerMask, triggers);
    Gather(centre - Vec3{radius, radius, radius}, centre + Vec3{radius, radius, radius});
    for (uint32_t slot : candidates_) {
        Collider* c = colliders_[slot];
        if (!Accepts(c, layerMask, triggers)) continue;
        float d = c->DistanceTo(c->frame_, centre);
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
