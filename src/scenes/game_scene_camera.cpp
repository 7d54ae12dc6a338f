#include "scenes/game_scene_camera.h"

#include "gameplay/smooth_camera_2d.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/render_settings.h"
#include "platform/render/screen_rain.h"
#include "platform/runtime/world.h"

namespace {

// A soft daylight sky; the fog takes the same colour so far discs melt into it.
constexpr rt::Color kSky = rt::Color::Hex(0x9fd8f4);
constexpr rt::Color kAmbient = rt::Color(0.55f, 0.57f, 0.62f);
constexpr float kFogStart = 30;
constexpr float kFogEnd = 85;
// Light from above, behind and to the left of the ball: the discs' tops stay bright and
// their sides shaded.
constexpr rt::Vec3 kLightAngles{55, -30, 0};
constexpr float kLightIntensity = 0.85f;
constexpr float kFieldOfView = 70;
constexpr float kFarClip = 200;
// Half the view height of the orthographic kind: the road about as wide as in the chase view.
constexpr float kOrthographicSize = 9;

}  // namespace

namespace GameScene {

SmoothCamera2D* BuildCameraAndLight(rt::World& w, rt::SceneObject* target) {
    rt::SceneObject* camObj = w.CreateObject("Main Camera");
    auto* cam = camObj->AddComponent<rt::Camera>();
    cam->fieldOfView = kFieldOfView;
    cam->farClipPlane = kFarClip;
    cam->orthographicSize = kOrthographicSize;
    cam->backgroundColor = kSky;
    // Rain on the lens after a fall; off until then.
    camObj->AddComponent<rt::ScreenRain>()->SetEnabled(false);
    auto* rig = camObj->AddComponent<SmoothCamera2D>();
    rig->cam = cam;
    rig->target = target;

    rt::SceneObject* lightObj = w.CreateObject("Directional Light");
    lightObj->transform().SetEulerAngles(kLightAngles);
    lightObj->AddComponent<rt::Light>()->intensity = kLightIntensity;

    rt::RenderSettings::ambientLight = kAmbient;
    rt::RenderSettings::fog = true;
    rt::RenderSettings::fogMode = rt::FogMode::Linear;
    rt::RenderSettings::fogColor = kSky;
    rt::RenderSettings::fogStartDistance = kFogStart;
    rt::RenderSettings::fogEndDistance = kFogEnd;
    return rig;
}

}  // namespace GameScene
