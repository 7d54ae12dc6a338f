#pragma once
// The character models: the ball's looks, worn by the player (chosen in the shop) and by the
// race bots. Each is registered as the resource "_Characters/" + its name.
#include <array>
#include <string>

namespace rt {
class World;
class SceneObject;
}  // namespace rt

namespace Characters {

inline constexpr std::array<const char*, 8> kNames = {
    "00 - Character", "01 - Character", "02 - Character", "03 - Character",
    "04 - Character", "05 - Character", "06 - Character", "07 - Character"};

// Resource paths of every model, as the race controller's skin list takes them.
std::array<std::string, kNames.size()> Paths();
// Builds one model template (a ball one unit across with its decorations).
rt::SceneObject* BuildModel(rt::World& w, int index);
// Builds every model once and registers it under its resource path.
void RegisterAll(rt::World& w);

}  // namespace Characters
