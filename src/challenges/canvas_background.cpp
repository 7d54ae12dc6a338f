/*
 * Picks one colour for the endless level and writes it to the light, material, image, camera and
 * fog together. Start applies the current level, and later level changes and scene loads take the
 * same path through OnEndlessLevelChanged. A camera-kind event only switches the picture object on
 * or off.
 */
#include "challenges/canvas_background.h"

#include "core/debug.h"
#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "platform/render/light.h"
#include "platform/render/render_settings.h"
#include "platform/services/log.h"

using LM = ListenerManager;

// With 5 colours, level 1 gives index 0, level 6 gives 0 again, and level 0 gives (-1 % 5 + 5) % 5
// = 4, because % keeps the sign of the left operand. The result points into `colors`, so it must
// not be kept across a change to that vector.
const rt::Color* CanvasBackground::ColorFor(const std::vector<rt::Color>& colors, int level) {
    const int n = int(colors.size());
    if (n == 0) return nullptr;
    if (!Debug::FORCE_LEVELS) return &colors[0];
    // Levels start at 1; a stored 0 or below still lands on a colour.
    const int i = ((level - 1) % n + n) % n;
    return &colors[size_t(i)];
}

void CanvasBackground::Awake() {
    instance = this;
}

void CanvasBackground::Start() {
    LM::onClickedChallengeCameraType->AddListener<&CanvasBackground::OnChangeChallengeCamera>(this);
    LM::onEndlessLevelChanged->AddListener<&CanvasBackground::OnEndlessLevelChanged>(this);
    LM::onSceneLoaded->AddListener<&CanvasBackground::OnSceneLoaded>(this);
    OnEndlessLevelChanged(GlobalVariable::ENDLESS_LEVEL());
}

void CanvasBackground::OnDestroy() {
    LM::onClickedChallengeCameraType->RemoveListener<&CanvasBackground::OnChangeChallengeCamera>(
        this);
    LM::onEndlessLevelChanged->RemoveListener<&CanvasBackground::OnEndlessLevelChanged>(this);
    LM::onSceneLoaded->RemoveListener<&CanvasBackground::OnSceneLoaded>(this);
    // If a newer background has already taken `instance` in its Awake, the late destruction of the
    // old one leaves it alone.
    if (instance == this) instance = nullptr;
}

void CanvasBackground::OnSceneLoaded() {
    OnEndlessLevelChanged(GlobalVariable::ENDLESS_LEVEL());
}

void CanvasBackground::OnEndlessLevelChanged(int level) {
    const rt::Color* c = ColorFor(colors, level);
    if (!c) {
        rt::log::Warning("background: no colours set; the background keeps its colour");
        return;
    }
    currentColor = *c;
    if (rt::Light* light = rt::Light::main()) light->color = currentColor;
    if (backgroundImageMaterial) backgroundImageMaterial->color = currentColor;
    if (imageBackground) imageBackground->color = currentColor;
    if (skyCamera) skyCamera->backgroundColor = currentColor;
    if (dynamicFogManager) {
        // Off, recolour, back on: the fog takes the colour at once.
        const bool on = rt::RenderSettings::fog;
        rt::RenderSettings::fog = false;
        rt::RenderSettings::fogColor = currentColor;
        // Puts back the earlier flag, so a scene without fog stays without it.
        rt::RenderSettings::fog = on;
    }
}

void CanvasBackground::OnChangeChallengeCamera(CHALLENGE_CAMERA challengeCamera) {
    if (backgroundImage)
        backgroundImage->SetActive(challengeCamera != CHALLENGE_CAMERA::CAMERA_ORTHO);
}
