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

inline constexpr std::array<const char*, 18> kNames = {
    "00 - Character", "01 - Wizard", "02 - Bear",  "03 - Planet", "04 - Visor",   "05 - Gem",
    "06 - Halo",      "07 - Horns",  "08 - Bee",   "09 - Eight",  "10 - Ladybug", "11 - Snowman",
    "12 - Pumpkin",   "13 - Crown",  "14 - Earth", "15 - Robot",  "16 - Ufo",     "17 - Beach"};

// Resource paths of every model, as the race controller's skin list takes them.
std::array<std::string, kNames.size()> Paths();
// Builds one model template (a ball one unit across with its decorations).
rt::SceneObject* BuildModel(rt::World& w, int index);
// Builds every model once and registers it under its resource path.
void RegisterAll(rt::World& w);

}  // namespace Characters
