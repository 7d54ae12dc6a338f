#pragma once
// The game camera's rig: follows the ball sideways with a smoothed lag and in depth at a fixed
// distance, knows the three camera kinds of the challenges (chase view, inverted view from in
// front of the ball, orthographic view), and plays the intro tilt, the fade tilt and the
// game-over shake. The camera's height is tweened by the jump, never by the rig.
#include <functional>
#include <vector>

#include "core/event_payloads.h"
#include "gameplay/camera_kind_view.h"
#include "platform/math/vec.h"
#include "platform/render/camera.h"
#include "platform/runtime/component.h"
#include "platform/runtime/scene_object.h"
#include "platform/tween/tween.h"

class SmoothCamera2D : public rt::Component {
  public:
    RT_COMPONENT(SmoothCamera2D)

    static inline SmoothCamera2D* instance = nullptr;

    std::vector<rt::Ref<rt::Component>> feverEffects;  // on only during fever
    rt::Ref<rt::Camera> cam;                           // the camera on the same object
    float speed = 5;                                   // sideways follow rate
    rt::Ref<rt::SceneObject> target;                   // the ball's steering body
    float y = 6.4f;  // camera height above the platform being jumped to
    rt::Vec3 defaultRotationCameraMode{24, 0, 0};
    rt::Vec3 defaultPositionCameraModeNormal{0, 6.4f, -13.22f};
    rt::Vec3 defaultPositionCameraModeOrtho{0, 6.4f, -13.22f};
    rt::Vec3 defaultPositionCameraModeInverse{0, 6.4f, 30};
    float z = -13.22f;  // depth offset from the target in use
    float rotationCameraDefault = 24;
    float rotationCameraStart = -24;
    rt::Vec3 defaultRotationInvertCameraMode{24, 180, 0};
    rt::Vec3 rotationOrthographicCameraMode{24, -10, 0};
    CHALLENGE_CAMERA challengeCamera = CHALLENGE_CAMERA::NORMAL;

    static constexpr float cameraInitROtationDuration = 0.8f;
    static constexpr float fieldOfViewAfterLoad = 70;
    static constexpr float fadeTiltDuration = 2;
    // Game-over shake: short and dense, on real time (the game clock is frozen meanwhile).
    static constexpr float shakeDuration = 0.25f;
    static constexpr float shakeStrength = 1;
    static constexpr int shakeVibrato = 1000;
    static constexpr float shakeRandomness = 90;

    void DOUpdate();
    void Init(ChallengeLevel* challengeLevel);
    void OnClickedChallengeCameraType(CHALLENGE_CAMERA kind);
    void RefreshCameraPosition();
    void DOAnimInit(std::function<void()> onUpdate, std::function<void()> onComplete);
    void DOAnimGameOver();
    // Shakes the camera around where it stands; the tween's completion is the caller's.
    rt::Tween DOShake();
    void OnFeverModeStart();
    void OnFeverModeEnd();
    void OnSceneLoaded();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void TakeCamera();
    void PlaceAtStart();
    // Position (and, for the normal kind, rotation) of the current kind's start.
    void PlaceForKind(rt::Vec3 normalRotation);
    void SetFeverEffects(bool on);
    // Projection, fog and light of the current kind (after the kind's rotation is set).
    void ApplyKindView();

    CameraKindView view_;
};
