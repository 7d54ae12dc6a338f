#pragma once
// The game camera with its rig, the directional light, the fog and the sky colour.
namespace rt {
class World;
class SceneObject;
}  // namespace rt
class SmoothCamera2D;

namespace GameScene {
// target: the ball's steering body, which the rig follows.
SmoothCamera2D* BuildCameraAndLight(rt::World& w, rt::SceneObject* target);
}  // namespace GameScene
