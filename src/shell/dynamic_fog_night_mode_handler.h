#pragma once
// The fog's colour for night mode. The fog is a depth fog over the whole 3D scene, so the sky
// (what lies at infinite depth) takes the fog colour too.
#include "platform/math/vec.h"
#include "platform/render/camera.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"

class DynamicForManagerNightModeHandler : public rt::Component {
  public:
    RT_COMPONENT(DynamicForManagerNightModeHandler)
    DynamicForManagerNightModeHandler() = default;
    DynamicForManagerNightModeHandler(const DynamicForManagerNightModeHandler& o)
        : rt::Component(o), sky(o.sky) {}

    static inline DynamicForManagerNightModeHandler* instance = nullptr;

    rt::Ref<rt::Camera> sky;  // the camera whose clear colour is the sky

    void DOChangeColor(rt::Color color);

    void OnCloned(const rt::CloneMap& m) override { m.Remap(sky); }

  protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
