#pragma once
// CPU particles in pooled storage: a burst or a steady rate, simple physics and fades, drawn
// as camera-facing quads. Play/Stop/Clear optionally reach the systems in child objects, as
// effects are built from several.
#include <cstdint>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/component.h"

namespace rt {

enum class EmitShape : uint8_t { Point, Sphere, Hemisphere, Cone, Circle };

class ParticleSystem : public Component {
  public:
    RT_COMPONENT(ParticleSystem)
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& o);

    // Settings
    int maxParticles = 64;  // pool size, fixed from Awake on
    float duration = 1;     // one cycle of emission, seconds
    bool looping = false;
    bool playOnAwake = false;
    bool playOnEnable = false;  // starts over each time it is enabled (switching it off and on)
    float rateOverTime = 0;     // particles per second while playing
    int burstCount = 10;        // emitted at the start of each cycle
    float startLifetimeMin = 0.5f, startLifetimeMax = 1;
    float startSpeedMin = 1, startSpeedMax = 3;
    float startSizeMin = 0.1f, startSizeMax = 0.2f;
    Color startColorA = Color::White(), startColorB = Color::White();  // random between
    float gravity = 0;                                                 // world units/s^2 downwards
    float drag = 0;           // fraction of speed lost per second
    float endSizeFactor = 1;  // size at the end of life, times the start size
    float endAlpha = 0;       // alpha at the end of life, times the start alpha
    EmitShape shape = EmitShape::Sphere;
    float shapeRadius = 0.1f;
    float coneAngle = 25;    // degrees, Cone: around the object's up axis
    bool worldSpace = true;  // particles stay where emitted when the object moves
    bool useUnscaledTime = false;
    SpriteShape particleShape = SpriteShape::SoftCircle;
    BlendMode blend = BlendMode::Transparent;
    uint32_t seed = 1;

    // Control
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || alive_ > 0; }
    int particleCount() const { return alive_; }

    struct Particle {
        Vec3 position, velocity;
        float age, lifetime, size;
        Color color;
    };
    const Particle* particles() const { return pool_.data(); }
    // Advances by dt (the component's Update calls this with the frame step).
    void Simulate(float dt);

  protected:
    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    template <class F>
    void ForEach(bool withChildren, F f);
    float Rand();
    void EnsurePool();

    std::vector<Particle> pool_;  // first alive_ entries are live
    int alive_ = 0;
    bool playing_ = false;
    float time_ = 0;
    float emitDebt_ = 0;
    uint32_t rng_ = 1;
};

}  // namespace rt
