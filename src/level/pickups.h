#pragma once
// What the ball meets on a disc: diamond, spike, perfect target, growth pickup, and the small
// effect components of the same family.
#include <vector>

#include "level/skin_renderer.h"
#include "platform/math/vec.h"
#include "platform/physics/collider.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/tween/tween.h"

class Platform;
class SpritePerfect;

// Touchable by the ball's overlap test; true when the touch is lethal.
class ICollision {
  public:
    virtual ~ICollision() = default;
    virtual bool DOOnTriggerEnter() = 0;
};

// Width ratio: the disc's current width over its nominal one, so offsets stay on a shrunk disc.
float PlatformWidthRatio(const Platform* p);

class Diamond : public rt::Component, public ICollision {
  public:
    RT_COMPONENT(Diamond)
    rt::Ref<Platform> platformParent;
    rt::Ref<rt::Collider> m_collider;
    float max = 1.6f;

    bool DOOnTriggerEnter() override;
    void DOMove();
    void OnCloned(const rt::CloneMap& map) override;
    // The slide from -max to +max, when the last placement chose it.
    bool sliding = false;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    rt::Vec3 templatePosition_{};
};

class Spike : public rt::Component, public ICollision {
  public:
    RT_COMPONENT(Spike)
    rt::Tween tweener;
    rt::Ref<Platform> platformParent;
    rt::Ref<SkinRenderer> m_meshRenderer;
    rt::Ref<rt::SceneObject> spikeContainer;
    rt::Vec3 defaultScale{1, 1, 1};
    rt::Ref<rt::Collider> m_collider;
    float max = 1.4f;

    bool DOOnTriggerEnter() override;
    void Reset();
    void HideMe();
    void DOMove();
    void DOColorUpdate();
    void OnCloned(const rt::CloneMap& map) override;
    // The spike's own material, made on the first call. A colour change lends a side
    // platform's spike its neighbour's; the spike takes its own back when shown again
    // instead of asking its renderer for a fresh copy.
    rt::Material* OwnMaterial();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    SkinMaterialPtr ownMaterial_;
};

// Base of the colliders the landing ray reports to.
class SpriteScaleCollider : public rt::Component {
  public:
    rt::Ref<SpritePerfect> spriteScale;
    virtual void DOAction(rt::Vec3 position);
    void OnCloned(const rt::CloneMap& map) override;

  protected:
    SpritePerfect* FindSpriteScale();
};

class SpritePerfectSuccess : public SpriteScaleCollider {
  public:
    RT_COMPONENT(SpritePerfectSuccess)
    void DOAction(rt::Vec3 position) override;
};

class SpritePerfectFail : public SpriteScaleCollider {
  public:
    RT_COMPONENT(SpritePerfectFail)
};

class SpritePerfect : public rt::Component {
  public:
    RT_COMPONENT(SpritePerfect)
    rt::Ref<rt::SceneObject> spriteCircle;
    rt::Ref<rt::SceneObject> spriteArrow;
    rt::Ref<Platform> platformParent;
    rt::Ref<SkinRenderer> sr;
    rt::Ref<rt::SceneObject> spritePerfectEffect;
    float max = 1.4f;

    void OnClickedRaceMode(bool);
    void OnSuccess(rt::Vec3 position);
    void DOSpritePerfectEffect();
    void DOMove();
    void OnCloned(const rt::CloneMap& map) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void ShowMarker();
    void HideUnlessRace();
    rt::Vec3 templatePosition_{};
};

class ParticleEffectScaleToPick : public SpriteScaleCollider {
  public:
    RT_COMPONENT(ParticleEffectScaleToPick)
    rt::Ref<Platform> platformParent;
    rt::Ref<rt::SceneObject> parent;
    float max = 1.4f;

    void DOAction(rt::Vec3 position) override;
    void DOMove();
    void OnCloned(const rt::CloneMap& map) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Child spheres thrown up and out, each tinted with one bright colour.
class SphereExplosion : public rt::Component {
  public:
    RT_COMPONENT(SphereExplosion)
    float maxForce = 2000;
    float maxForceZ = 100;
    // A force acts for one physics step on a unit mass: velocity = force x this.
    static constexpr float kForceToVelocity = 0.02f;
    static constexpr float kGravity = 9.81f;
    std::vector<rt::Vec3> velocities;  // one per child, in child order

  protected:
    void OnEnable() override;
    void Update() override;
};

class Activator : public rt::Component {
  public:
    RT_COMPONENT(Activator)
    std::vector<rt::Ref<rt::SceneObject>> list;
    void OnCloned(const rt::CloneMap& map) override {
        for (auto& o : list) map.Remap(o);
    }

  protected:
    void Awake() override {
        for (auto& o : list)
            if (o) o->SetActive(true);
    }
};

// Marks the ball's object.
class Ball : public rt::Component {
  public:
    RT_COMPONENT(Ball)
};
