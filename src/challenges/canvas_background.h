#pragma once
// Colours the scenery's background for the endless level: the first light, the background
// picture's material and image, and the fog, so far platforms melt into the picture. The
// picture is hidden for the orthographic camera kind.
#include <vector>

#include "core/event_payloads.h"
#include "platform/math/vec.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/graphic.h"

class CanvasBackground : public rt::Component {
  public:
    RT_COMPONENT(CanvasBackground)

    static inline CanvasBackground* instance = nullptr;

    rt::Color currentColor = rt::Color::White();  // the night-mode icon reads it
    rt::Ref<rt::SceneObject> backgroundImage;
    std::vector<rt::Color> colors;
    rt::MaterialPtr backgroundImageMaterial;
    rt::Ref<rt::Image> imageBackground;
    bool dynamicFogManager = true;  // recolour the scene's fog
    // Its clear colour follows too, so the sky behind a hidden picture (the orthographic
    // kind) still matches the fog.
    rt::Ref<rt::Camera> skyCamera;

    // The colour of an endless level: cycling through `colors` with the levels when levels
    // are on, else the first. Null when there are no colours.
    static const rt::Color* ColorFor(const std::vector<rt::Color>& colors, int level);

    void OnEndlessLevelChanged(int level);
    void OnChangeChallengeCamera(CHALLENGE_CAMERA challengeCamera);
    void OnSceneLoaded();

    void OnCloned(const rt::CloneMap& m) override {
        m.Remap(backgroundImage);
        m.Remap(imageBackground);
        m.Remap(skyCamera);
    }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
