/*
 * Runs a fixed pool of particles from spawn to removal. Play restarts the clock and fires the
 * first burst through Emit, which fills slots from the end of the live range. Update then feeds
 * Simulate the frame step, which ages, moves and removes particles before it adds new ones.
 * Entries below alive_ are live and the rest are spare, and both emission and removal keep that
 * packing. Random values come from one generator per system, so the order of the draws is part of
 * the result for a given seed.
 */
#include "platform/render/particle_system.h"

#include "platform/math/det_math.h"
#include "platform/render/registry.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/time.h"

namespace rt {

// Copies the settings only. The pool, the live count, the clock and the generator state start at
// their defaults, so a copy holds no particles until it plays or emits.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Component(o),
      maxParticles(o.maxParticles),
      duration(o.duration),
      looping(o.looping),
      playOnAwake(o.playOnAwake),
      playOnEnable(o.playOnEnable),
      rateOverTime(o.rateOverTime),
      burstCount(o.burstCount),
      startLifetimeMin(o.startLifetimeMin),
      startLifetimeMax(o.startLifetimeMax),
      startSpeedMin(o.startSpeedMin),
      startSpeedMax(o.startSpeedMax),
      startSizeMin(o.startSizeMin),
      startSizeMax(o.startSizeMax),
      startColorA(o.startColorA),
      startColorB(o.startColorB),
      gravity(o.gravity),
      drag(o.drag),
      endSizeFactor(o.endSizeFactor),
      endAlpha(o.endAlpha),
      shape(o.shape),
      shapeRadius(o.shapeRadius),
      coneAngle(o.coneAngle),
      worldSpace(o.worldSpace),
      useUnscaledTime(o.useUnscaledTime),
      particleShape(o.particleShape),
      blend(o.blend),
      seed(o.seed) {}

void ParticleSystem::OnEnable() {
    Registry<ParticleSystem>::Add(this);
    // Play leaves live particles alone, so Clear must come first for a fresh start. Both act on
    // this system only, not on the children.
    if (playOnEnable) {
        Clear(false);
        Play(false);
    }
}
void ParticleSystem::OnDisable() {
    Registry<ParticleSystem>::Remove(this);
}

void ParticleSystem::Awake() {
    // Zero is a fixed point of the xorshift in Rand: the generator would return 0 for good.
    rng_ = seed ? seed : 1;
    EnsurePool();
    if (playOnAwake) Play(false);
}

// A changed maxParticles takes effect at the next Play or Emit. Shrinking drops the live particles
// past the new end, and a negative value gives an empty pool.
void ParticleSystem::EnsurePool() {
    if (int(pool_.size()) != std::max(maxParticles, 0)) {
        pool_.resize(size_t(std::max(maxParticles, 0)));
        alive_ = std::min(alive_, int(pool_.size()));
    }
}

// Xorshift step. The low 24 bits fit a float exactly, and the result covers 0 to 1 with both ends
// included.
float ParticleSystem::Rand() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return float(rng_ & 0xffffff) / float(0xffffff);
}

template <class F>
void ParticleSystem::ForEach(bool withChildren, F f) {
    f(*this);
    if (!withChildren || !gameObject()) return;
    for (SceneObject* ch : gameObject()->children()) {
        // Children's systems, at any depth, active or not (as effects are built).
        std::vector<ParticleSystem*> found;
        ch->GetComponentsInChildren(found, true);
        for (ParticleSystem* p : found) f(*p);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        p.EnsurePool();
        p.playing_ = true;
        p.time_ = 0;
        p.emitDebt_ = 0;
        // The burst adds to whatever is still alive, within the room left in the pool.
        p.Emit(p.burstCount);
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEach(withChildren, [clear](ParticleSystem& p) {
        p.playing_ = false;
        if (clear) p.alive_ = 0;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) { p.alive_ = 0; });
}

void ParticleSystem::Emit(int count) {
    EnsurePool();
    const Transform* t = transform();
    const Vec3 origin = t ? t->position() : Vec3{};
    const Quat rot = t ? t->rotation() : Quat{};
    // A full pool ends the loop, and the particles that did not fit are dropped, not queued.
    for (int k = 0; k < count && alive_ < int(pool_.size()); ++k) {
        Particle& p = pool_[size_t(alive_++)];
        // Direction by shape, in the object's frame.
        Vec3 dir{0, 1, 0};
        Vec3 offset{};
        float u = Rand() * 2 * kPi, v = Rand();
        switch (shape) {
            case EmitShape::Point:
            case EmitShape::Sphere:
            case EmitShape::Hemisphere: {
                // An even spread of height over a sphere gives an even spread over its surface.
                // For example, v = 0.75 gives z = 0.5 and r = 0.866.
                float z = shape == EmitShape::Hemisphere ? v : v * 2 - 1;
                float r = std::sqrt(std::max(0.0f, 1 - z * z));
                dir = {rt::Cos(u) * r, z, rt::Sin(u) * r};
                if (shape != EmitShape::Point) offset = dir * (shapeRadius * Rand());
                break;
            }
            case EmitShape::Cone: {
                // The tilt from the up axis is even in angle: coneAngle 25 and v = 0.5 give 12.5
                // degrees.
                float a = coneAngle * kDeg2Rad * v;
                dir = {rt::Cos(u) * rt::Sin(a), rt::Cos(a), rt::Sin(u) * rt::Sin(a)};
                offset = Vec3{rt::Cos(u), 0, rt::Sin(u)} * (shapeRadius * Rand());
                break;
            }
            case EmitShape::Circle:
                dir = {rt::Cos(u), 0, rt::Sin(u)};
                offset = dir * shapeRadius;
                break;
        }
        float speed = mathf::LerpUnclamped(startSpeedMin, startSpeedMax, Rand());
        p.velocity = rot * dir * speed;
        // Local particles are stored already rotated but without the origin, so the renderer adds
        // just the object's position.
        p.position = worldSpace ? origin + rot * offset : rot * offset;
        p.age = 0;
        // The floor keeps age / lifetime finite when the renderer computes the fades.
        p.lifetime =
            std::max(0.01f, mathf::LerpUnclamped(startLifetimeMin, startLifetimeMax, Rand()));
        p.size = mathf::LerpUnclamped(startSizeMin, startSizeMax, Rand());
        p.color = Lerp(startColorA, startColorB, Rand());
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (int i = 0; i < alive_;) {
        Particle& p = pool_[size_t(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = pool_[size_t(--alive_)];  // swap-remove keeps the live ones packed
            // The index stays put, because the slot now holds a particle that has not been stepped
            // yet.
            continue;
        }
        p.velocity.y -= gravity * dt;
        // The clamp stops a long step from reversing the motion: drag 5 over 0.3 s would give a
        // factor of -0.5.
        if (drag > 0) p.velocity *= std::max(0.0f, 1 - drag * dt);
        p.position += p.velocity * dt;
        ++i;
    }
    // A stopped system still ages and moves its live particles until they run out.
    if (!playing_) return;
    time_ += dt;
    if (rateOverTime > 0) {
        // The fraction carries over between frames: rate 20 at 0.016 s adds 0.32, so the fourth
        // frame reaches 1.28, emits one and keeps 0.28.
        emitDebt_ += rateOverTime * dt;
        int n = int(emitDebt_);
        emitDebt_ -= float(n);
        Emit(n);
    }
    if (time_ >= duration) {
        if (looping) {
            // Subtracting instead of zeroing keeps the overshoot, so the cycles do not drift.
            time_ -= duration;
            Emit(burstCount);
        } else {
            playing_ = false;
        }
    }
}

void ParticleSystem::Update() {
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace rt
