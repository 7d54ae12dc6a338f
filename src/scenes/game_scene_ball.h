#pragma once
// The ball: its steering body (the player object), the visible sphere with the character
// holder inside it, and the shadow under it.
namespace rt {
class World;
class SceneObject;
}  // namespace rt

struct BallParts {
    rt::SceneObject* body = nullptr;       // steering body; the jump tweens move it
    rt::SceneObject* sphere = nullptr;     // visible sphere, detached and kept across reloads
    rt::SceneObject* character = nullptr;  // holds the character model, spun on perfects
    rt::SceneObject* shadow = nullptr;
    // The race boost's effect, by day and by night: a trail and streaks flowing back.
    rt::SceneObject* speedUpNormal = nullptr;
    rt::SceneObject* speedUpNight = nullptr;
};

namespace GameScene {
BallParts BuildBall(rt::World& w);
// The path recorder of every run and the ghost of the level's best (off unless switched on).
void BuildGhost(rt::World& w);
}  // namespace GameScene
