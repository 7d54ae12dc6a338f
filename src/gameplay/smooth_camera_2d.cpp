#include "gameplay/smooth_camera_2d.h"

#include <cmath>

#include "challenges/challenge_level.h"
#include "core/accessibility.h"
#include "core/listener_manager.h"
#include "level/formula_helper.h"
#include "platform/runtime/time.h"
#include "platform/tween/shortcuts.h"

using rt::Vec3;

void SmoothCamera2D::Awake() {
    instance = this;
    TakeCamera();
    PlaceAtStart();
    // The race boost widens this camera's view.
    if (cam) {
        // FormulaHelper receives the address of the field, not a copy, so its changes show
        // directly. The owner is stored beside it so that OnDestroy can tell whose address it is.
        FormulaHelper::cameraFieldOfView = &cam->fieldOfView;
        FormulaHelper::cameraOwner = cam.get();
    }
}

void SmoothCamera2D::Start() {
    // Starts with the fever effects off, whatever state the scene was saved in.
    OnFeverModeEnd();
    ListenerManager::doUpdateSmoothCamera->AddListener<&SmoothCamera2D::DOUpdate>(this);
    ListenerManager::onSelectChallenge->AddListener<&SmoothCamera2D::Init>(this);
    ListenerManager::onClickedChallengeCameraType
        ->AddListener<&SmoothCamera2D::OnClickedChallengeCameraType>(this);
    ListenerManager::onAnimFadeInStart->AddListener<&SmoothCamera2D::DOAnimGameOver>(this);
    ListenerManager::onFeverModeStart->AddListener<&SmoothCamera2D::OnFeverModeStart>(this);
    ListenerManager::onFeverModeEnd->AddListener<&SmoothCamera2D::OnFeverModeEnd>(this);
    ListenerManager::onSceneLoaded->AddListener<&SmoothCamera2D::OnSceneLoaded>(this);
    PlaceAtStart();
    // Taken after the camera is in place and before any kind has been applied to the view.
    view_.Capture(cam.get());
}

void SmoothCamera2D::OnDestroy() {
    if (instance == this) instance = nullptr;
    // Only the camera that lent the address withdraws it. Leaving it would let FormulaHelper write
    // into a destroyed camera, and clearing it unasked would cut off a newer one.
    if (FormulaHelper::cameraOwner && FormulaHelper::cameraOwner == cam.raw()) {
        FormulaHelper::cameraFieldOfView = nullptr;
        FormulaHelper::cameraOwner = nullptr;
    }
}

void SmoothCamera2D::TakeCamera() {
    // A camera assigned beforehand is kept; otherwise the one on this object is used.
    if (!cam) cam = gameObject()->GetComponent<rt::Camera>();
}

void SmoothCamera2D::PlaceAtStart() {
    transform()->SetPosition(defaultPositionCameraModeNormal);
    transform()->SetEulerAngles({rotationCameraStart, 0, 0});
}

void SmoothCamera2D::DOUpdate() {
    TakeCamera();
    // Without a target nothing is moved or turned, and the kind's view is not applied either.
    if (!target) return;
    auto* t = transform();
    switch (challengeCamera) {
        case CHALLENGE_CAMERA::CAMERA_INVERT:
            // z is the offset from the target along the road; ApplyKindView and the position below
            // both use it, so it has to be set first.
            z = defaultPositionCameraModeInverse.z;
            t->SetEulerAngles(defaultRotationInvertCameraMode);
            break;
        case CHALLENGE_CAMERA::CAMERA_ORTHO:
            if (cam) cam->orthographic = true;
            z = defaultPositionCameraModeOrtho.z;
            t->SetEulerAngles(rotationOrthographicCameraMode);
            break;
        default:
            if (cam) cam->orthographic = false;
            z = defaultPositionCameraModeNormal.z;
            t->SetEulerAngles(defaultRotationCameraMode);
            break;
    }
    ApplyKindView();
    const Vec3 p = t->position();
    const Vec3 goal = target->transform().position();
    // Only x is eased: from 0 towards 2 with a step of 0.1 it moves to 0.2. Height stays as it is,
    // and z follows the target exactly, so forward motion shows no lag.
    t->SetPosition({rt::mathf::Lerp(p.x, goal.x, speed * rt::Time::deltaTime()), p.y, goal.z + z});
}

void SmoothCamera2D::ApplyKindView() {
    if (!cam) return;
    // Straight-line distance from camera to ball: a height of 6 and a depth of -8 give 10, so the
    // sign of the depth does not matter. The normal kind's distance is passed along as the
    // reference for the current one.
    auto distance = [this](float depth) { return std::sqrt(y * y + depth * depth); };
    // At rest the ball is `y` below the camera and `z` ahead of it (behind it when inverted).
    view_.Apply(*cam, challengeCamera, {0, -y, -z}, transform()->rotation(),
                distance(defaultPositionCameraModeNormal.z), distance(z));
}

void SmoothCamera2D::Init(ChallengeLevel* challengeLevel) {
    // No challenge means the normal camera, which also undoes the kind of an earlier challenge.
    challengeCamera = challengeLevel ? challengeLevel->challengeCamera : CHALLENGE_CAMERA::NORMAL;
    RefreshCameraPosition();
}

// normalRotation applies only to the normal kind; the other two get their angles from DOUpdate at
// the end.
void SmoothCamera2D::PlaceForKind(Vec3 normalRotation) {
    TakeCamera();
    auto* t = transform();
    switch (challengeCamera) {
        case CHALLENGE_CAMERA::CAMERA_ORTHO:
            if (cam) cam->orthographic = true;
            t->SetPosition(defaultPositionCameraModeOrtho);
            break;
        case CHALLENGE_CAMERA::CAMERA_INVERT:
            // DOUpdate does not touch the projection for the inverted kind, so an earlier
            // orthographic view has to be undone here.
            if (cam) cam->orthographic = false;
            t->SetPosition(defaultPositionCameraModeInverse);
            break;
        default:
            t->SetPosition(defaultPositionCameraModeNormal);
            t->SetEulerAngles(normalRotation);
            break;
    }
    DOUpdate();
}

void SmoothCamera2D::OnClickedChallengeCameraType(CHALLENGE_CAMERA kind) {
    // Fever effects are cleared before the switch so that they do not carry over into the new
    // view.
    OnFeverModeEnd();
    challengeCamera = kind;
    PlaceForKind(defaultRotationCameraMode);
}

void SmoothCamera2D::RefreshCameraPosition() {
    PlaceForKind({rotationCameraStart, 0, 0});
}

void SmoothCamera2D::DOAnimInit(std::function<void()> onUpdate, std::function<void()> onComplete) {
    // An earlier tilt or shake on this transform would otherwise compete with the new one.
    rt::DOKill(transform());
    if (challengeCamera == CHALLENGE_CAMERA::CAMERA_INVERT ||
        challengeCamera == CHALLENGE_CAMERA::CAMERA_ORTHO) {
        // These kinds have no intro tilt. Both callbacks still run, immediately and in order, so
        // the caller's next step is not held up.
        if (onUpdate) onUpdate();
        if (onComplete) onComplete();
        return;
    }
    transform()->SetPosition(defaultPositionCameraModeNormal);
    transform()->SetEulerAngles({rotationCameraStart, 0, 0});
    // The view tilts down onto the road from above the horizon.
    rt::DORotate(transform(), {rotationCameraDefault, 0, 0}, cameraInitROtationDuration)
        .SetRealClock()
        .OnUpdate([onUpdate] {
            if (onUpdate) onUpdate();
        })
        .OnComplete([onComplete] {
            if (onComplete) onComplete();
        });
}

void SmoothCamera2D::DOAnimGameOver() {
    // The view lifts while the screen fades to the next scene.
    rt::DORotate(transform(), {rotationCameraStart, 0, 0}, fadeTiltDuration)
        .SetEase(rt::Ease::Linear);
}

rt::Tween SmoothCamera2D::DOShake() {
    const float strength = Accessibility::ReducedMotion() ? 0.0f : shakeStrength;
    return rt::DOShakePosition(transform(), shakeDuration, strength, shakeVibrato, shakeRandomness,
                               true)
        .SetRealClock();
}

void SmoothCamera2D::SetFeverEffects(bool on) {
    // Empty entries in the list are skipped.
    for (auto& e : feverEffects)
        if (e) e->SetEnabled(on);
}

void SmoothCamera2D::OnFeverModeStart() {
    SetFeverEffects(true);
}

void SmoothCamera2D::OnFeverModeEnd() {
    SetFeverEffects(false);
}

void SmoothCamera2D::OnSceneLoaded() {
    // This sets the scene's main camera, which need not be the one held in cam.
    if (auto* main = rt::Camera::main()) main->fieldOfView = fieldOfViewAfterLoad;
}
