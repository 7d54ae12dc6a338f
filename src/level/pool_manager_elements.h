#pragma once
// Components on the pooled effects and floating texts. Each hides itself when the screen has
// faded to opaque, so every scene change starts with clean pools.
#include <string>

#include "platform/math/vec.h"
#include "platform/render/particle_system.h"
#include "platform/render/text_mesh.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"

// The particle systems one pooled effect is made of (the object's own and its children's),
// found once when the element wakes so playing it walks no scene tree.
struct ParticleEffect {
    static constexpr int kMaxSystems = 4;
    rt::Ref<rt::ParticleSystem> systems[kMaxSystems];
    int plays = 0;
    bool alive = false;
    void Play();
    void Emit(int count);
    void Clear();
    // Played, and no system shows or will emit another particle.
    bool Finished() const;
};

class PoolManagerElement : public rt::Component {
  public:
    PoolManagerElement() = default;
    PoolManagerElement(const PoolManagerElement& o) : rt::Component(o) {}
    void OnAnimFadeInEnd();

  protected:
    void Awake() override;
    virtual void Clear() = 0;
};

// An element that shows a particle effect.
class PoolManagerElementParticle : public PoolManagerElement {
  public:
    ParticleEffect particle;

  protected:
    void Awake() override;
    // A spent burst gives its object back, so the pool reuses it instead of growing.
    void Update() override;
    void Clear() override { particle.Clear(); }
};

class PoolManagerElementDiamondParticle : public PoolManagerElementParticle {
  public:
    RT_COMPONENT(PoolManagerElementDiamondParticle)
};

class PoolManagerElementExplosionParticle : public PoolManagerElementParticle {
  public:
    RT_COMPONENT(PoolManagerElementExplosionParticle)
};

class PoolManagerElementExplosionConfetti : public PoolManagerElementParticle {
  public:
    RT_COMPONENT(PoolManagerElementExplosionConfetti)
};

// What a floating label shows; the element copies it into its world text when it changes.
struct TextLabel {
    std::string text;
    rt::Color color = rt::Color::White();
    bool culling = true;
};

class PoolManagerElementTextScore : public PoolManagerElement {
  public:
    RT_COMPONENT(PoolManagerElementTextScore)
    PoolManagerElementTextScore() = default;
    PoolManagerElementTextScore(const PoolManagerElementTextScore& o)
        : PoolManagerElement(o), textLabel(o.textLabel) {}
    TextLabel textLabel;

    // Floats the label up from `position` by `rise`, fades it out and gives it back.
    void Show(const std::string& text, rt::Vec3 position, float rise);
    void StopTweens() { StopAllRoutines(); }
    rt::TextMesh* mesh() const { return mesh_.get(); }

  protected:
    void Awake() override;
    void LateUpdate() override {
        FadeWhenNear();
        Sync();
        KeepInsideTheView();
    }
    void Clear() override {
        textLabel.text.clear();
        Sync();
    }

  private:
    void Sync();
    // Slides the label sideways so that its widest line stays inside the window.
    void KeepInsideTheView();
    // The camera runs on past the label, which would grow into a large grey ghost at the
    // bottom of the screen: it fades out while it comes nearer than it was when shown.
    void FadeWhenNear();
    float DepthFromCamera() const;  // 0: no camera, or behind it
    rt::Ref<rt::TextMesh> mesh_;
    float halfWidth_ = 0;  // world units, at full scale
    float shownDepth_ = 0;
    float nearAlpha_ = 1;

  public:
    // Share of the depth it was shown at where the fade starts (drawn 1.25 times as large),
    // and where it is gone (about 1.7 times).
    static constexpr float kNearFadeFrom = 0.8f;
    static constexpr float kNearGoneAt = 0.6f;
};
