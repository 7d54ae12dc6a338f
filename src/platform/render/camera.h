#pragma once
// A camera: perspective or orthographic, with a background colour. Screen points are window
// pixels from the bottom-left with z the distance in front of the camera along its forward
// axis; viewport points are the same in 0..1.
#include <vector>

#include "platform/math/quat.h"
#include "platform/runtime/component.h"

namespace rt {

enum class CameraClear : uint8_t { SolidColor, DepthOnly, Nothing };

class Camera : public Component {
  public:
    RT_COMPONENT(Camera)

    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view height in world units
    // Moves the picture on the screen without turning the camera, in halves of the view
    // (x 0.5: what was at the centre shows half way to the right edge).
    Vec2 lensShift{};
    Color backgroundColor = Color(0.19f, 0.3f, 0.47f);
    CameraClear clearFlags = CameraClear::SolidColor;
    float depth = 0;             // cameras draw in increasing depth
    unsigned cullingMask = ~0u;  // layers drawn: bit n for layer n

    // The enabled camera with the lowest depth (first enabled among equals), or null.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // World to the camera's right-handed eye space (looking down -Z), as GL wants it.
    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;
    Mat4 viewProjection() const { return projectionMatrix() * worldToCameraMatrix(); }

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // The ray through a screen point: origin on the near plane, unit direction.
    void ScreenPointToRay(Vec2 screen, Vec3& origin, Vec3& direction) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The view matrix, kept while the transform's change count stands; a copy makes its own.
    struct ViewCache {
        Mat4 view;
        uint32_t changes = 0;
        bool valid = false;
        ViewCache() = default;
        ViewCache(const ViewCache&) {}
        ViewCache& operator=(const ViewCache&) {
            valid = false;
            return *this;
        }
    };
    mutable ViewCache view_;
};

}  // namespace rt
