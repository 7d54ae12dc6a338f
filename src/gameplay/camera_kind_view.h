#pragma once
// What each camera kind needs besides where the rig puts the camera: the flat kind draws the
// discs behind the camera's plane too (a flat view has no "behind") and frames the ball at
// the centre of the road it looks along; the inverted kind, twice as far from the ball as the
// chase view, pushes the fog back by that much, narrows the view so the ball shows about as
// large as in the chase view (the picture shifted so it stays where it was) and lights the
// ball's face that it sees.
#include "core/event_payloads.h"
#include "platform/math/quat.h"
#include "platform/render/camera.h"

struct CameraKindView {
    // The scene's own values, taken before any kind changes them.
    float nearClip = 0.3f;
    float fogStart = 30, fogEnd = 85;
    rt::Vec3 lightAngles{};
    bool hasLight = false;

    // Where the ball shows in the flat kind, in halves of the view from the centre (below
    // the centre: more of the road ahead in view).
    static constexpr float kFlatBallHeight = -0.25f;
    // How far behind the camera's plane the flat kind still draws.
    static constexpr float kFlatDepthBehind = 60;
    // The inverted kind's field of view (the ball is twice as far as in the chase view).
    static constexpr float kInvertedFieldOfView = 50;

    // Takes the scene's values (the fog, the camera's near plane, the light's rotation).
    void Capture(const rt::Camera* cam);
    // `rest` is the ball's place seen from the camera at rest (world axes), `chaseDistance`
    // and `kindDistance` the camera-to-ball distances of the chase view and of this kind.
    void Apply(rt::Camera& cam, CHALLENGE_CAMERA kind, rt::Vec3 rest, rt::Quat rotation,
               float chaseDistance, float kindDistance);

  private:
    float widerFieldOfView_ = 0;  // the field of view before the inverted kind narrowed it
};
