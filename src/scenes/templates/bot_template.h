#pragma once
// The race bot's template: the racer, its rank label floating above it, the holder its
// character model is put under, and a shadow on the disc below.
namespace rt {
class World;
class SceneObject;
}  // namespace rt

namespace Templates {
rt::SceneObject* Bot(rt::World& w);
}  // namespace Templates
