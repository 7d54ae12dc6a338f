/*
 * Apply can be called repeatedly with changing kinds because it computes fog, light and near plane
 * from the values Capture stored, not from the current ones. Capture therefore has to run before
 * the first Apply for the scene's own values to survive. The field of view is saved separately, at
 * the switch to the inverted kind.
 */
#include "gameplay/camera_kind_view.h"

#include <algorithm>
#include <cmath>

#include "platform/math/det_math.h"
#include "platform/render/light.h"
#include "platform/render/render_settings.h"
#include "platform/runtime/scene_object.h"

void CameraKindView::Capture(const rt::Camera* cam) {
    if (cam) nearClip = cam->nearClipPlane;
    fogStart = rt::RenderSettings::fogStartDistance;
    fogEnd = rt::RenderSettings::fogEndDistance;
    if (rt::Light* light = rt::Light::main()) {
        lightAngles = light->transform()->eulerAngles();
        hasLight = true;
    }
}

void CameraKindView::Apply(rt::Camera& cam, CHALLENGE_CAMERA kind, rt::Vec3 rest, rt::Quat rotation,
                           float chaseDistance, float kindDistance) {
    const bool flat = kind == CHALLENGE_CAMERA::CAMERA_ORTHO;
    const bool inverted = kind == CHALLENGE_CAMERA::CAMERA_INVERT;
    cam.nearClipPlane = flat ? -kFlatDepthBehind : nearClip;
    cam.lensShift = {};
    if (flat && cam.orthographicSize > 0) {
        // The ball's place in the view, from the camera's own axes.
        const rt::Vec3 eye = rotation.Inverse() * rest;
        // Dividing by the half extents gives the ball's place in halves of the view; with size 10
        // and eye.y -5 it is at -0.5, so a shift of 0.25 brings it to -0.25.
        cam.lensShift = {-eye.x / (cam.orthographicSize * cam.aspect()),
                         kFlatBallHeight - eye.y / cam.orthographicSize};
    }
    if (inverted) {
        // Saved only when none is held, or a second inverted call would store the narrowed 50 as
        // the wider value.
        if (widerFieldOfView_ <= 0) widerFieldOfView_ = cam.fieldOfView;
        cam.fieldOfView = kInvertedFieldOfView;
        const rt::Vec3 eye = rotation.Inverse() * rest;
        if (eye.z > 0) {
            const float slope = eye.y / eye.z;
            auto ndcY = [slope](float fov) { return slope / rt::Tan(fov * rt::kDeg2Rad / 2); };
            // With slope -0.3, a 70 degree view puts the ball at -0.428 and 50 degrees at -0.643,
            // so the shift is about 0.215.
            cam.lensShift.y = ndcY(widerFieldOfView_) - ndcY(kInvertedFieldOfView);
        }
    } else if (widerFieldOfView_ > 0) {
        cam.fieldOfView = widerFieldOfView_;
        widerFieldOfView_ = 0;
    }
    const float push = inverted ? std::max(0.0f, kindDistance - chaseDistance) : 0;
    rt::RenderSettings::fogStartDistance = fogStart + push;
    rt::RenderSettings::fogEndDistance = fogEnd + push;
    if (hasLight)
        if (rt::Light* light = rt::Light::main()) {
            rt::Vec3 a = lightAngles;
            if (inverted) a.y += 180;  // from behind the camera, as in the chase view
            light->transform()->SetEulerAngles(a);
        }
}
