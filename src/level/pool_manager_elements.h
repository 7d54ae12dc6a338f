#pragma once
// Components on the pooled effects and floating texts. Each hides itself when the screen has
// faded to opaque, so every scene change starts with clean pools.
#include <string>

#include "platform/math/vec.h"
#include "platform/runtime/component.h"

class PoolManagerElement : public rt::Component {
  public:
    PoolManagerElement() = default;
    PoolManagerElement(const PoolManagerElement& o) : rt::Component(o) {}
    void OnAnimFadeInEnd();

  protected:
    void Awake() override;
    virtual void Clear() = 0;
};

// Stand-in for the particle system until the renderer has one: counts plays and clears.
struct ParticleEffect {
    int plays = 0;
    bool alive = false;
    void Play() {
        ++plays;
        alive = true;
    }
    void Clear() { alive = false; }
};

class PoolManagerElementDiamondParticle : public PoolManagerElement {
  public:
    RT_COMPONENT(PoolManagerElementDiamondParticle)
    ParticleEffect particle;

  protected:
    void Clear() override { particle.Clear(); }
};

class PoolManagerElementExplosionParticle : public PoolManagerElement {
  public:
    RT_COMPONENT(PoolManagerElementExplosionParticle)
    ParticleEffect particle;

  protected:
    void Clear() override { particle.Clear(); }
};

class PoolManagerElementExplosionConfetti : public PoolManagerElement {
  public:
    RT_COMPONENT(PoolManagerElementExplosionConfetti)
    ParticleEffect particle;

  protected:
    void Clear() override { particle.Clear(); }
};

// Text of a floating label until the text renderer binds to it.
struct TextLabel {
    std::string text;
    rt::Color color = rt::Color::White();
    bool culling = true;
};

class PoolManagerElementTextScore : public PoolManagerElement {
  public:
    RT_COMPONENT(PoolManagerElementTextScore)
    TextLabel textLabel;

    // Floats the label up from `position` by `rise`, fades it out and gives it back.
    void Show(const std::string& text, rt::Vec3 position, float rise);
    void StopTweens() { StopAllRoutines(); }

  protected:
    void Awake() override;
    void Clear() override { textLabel.text.clear(); }
};
