#pragma once
// The ball: the steering body (this object), the visible sphere that follows it, the shadow
// and the character model inside the sphere.
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"

class SmoothTransformConstraint;

class Player : public rt::Component {
  public:
    RT_COMPONENT(Player)
    static inline Player* instance = nullptr;

    rt::Ref<SmoothTransformConstraint> m_SmoothTransformConstraint;
    rt::Ref<rt::SceneObject> playerSphere;
    rt::Ref<rt::SceneObject> playerShadow;
    rt::Ref<rt::SceneObject> characterTransform;
    rt::Ref<rt::SceneObject> speedUpParticleNORMAL;
    rt::Ref<rt::SceneObject> speedUpParticleNIGHT;
    bool isNightMode = false;

    rt::SceneObject* speedUpParticle() const {
        return isNightMode ? speedUpParticleNIGHT.get() : speedUpParticleNORMAL.get();
    }
    rt::Transform* sphere() const { return T(playerSphere); }
    rt::Transform* shadow() const { return T(playerShadow); }
    rt::Transform* character() const { return T(characterTransform); }

    void Reset();
    void OnChangeColor(bool enabled);
    void OnSceneLoaded() {}

    // The sphere kept from an earlier load of the game scene, if any.
    static inline rt::Ref<rt::SceneObject> keptSphere;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    static rt::Transform* T(const rt::Ref<rt::SceneObject>& r) {
        return r ? &r->transform() : nullptr;
    }
    rt::Routine StartUp();
    void AdoptSphere();
};
