#pragma once
// The objects one run needs, in the order they must wake: the ball (body, sphere, character,
// shadow), the continue popup's state and the run controller. The game scene adds the camera,
// the menus and everything that is only seen.
namespace rt {
class World;
class SceneObject;
}  // namespace rt

class GameManager;

namespace RunObjects {
GameManager* Build(rt::World& w);
// Makes an already built ball the player object.
void AttachBall(rt::SceneObject* body, rt::SceneObject* sphere, rt::SceneObject* character,
                rt::SceneObject* shadow, rt::SceneObject* speedUpNormal = nullptr,
                rt::SceneObject* speedUpNight = nullptr);
}  // namespace RunObjects
