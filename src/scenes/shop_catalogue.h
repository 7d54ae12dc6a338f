#pragma once
// What the shop sells: page 0 the characters, page 1 the platform skins, each with its
// condition and target. Prices rise in tiers; play goals (best score, days since the first
// start, games played) sit between them so that every few runs something new opens. The two
// conditions whose counters the game does not keep (lost games, wins in a row) are left out:
// their items could never open.
#include <array>

namespace ShopCatalogue {

enum class Unlock { Always, Diamonds, BestScore, Days, Games };

struct Item {
    const char* name;  // the item's object name: the model's and the skin's name too
    Unlock unlock;
    int target;  // price, points, days or games
};

inline constexpr std::array<Item, 18> kCharacters = {{
    {"00 - Character", Unlock::Always, 0},
    {"01 - Wizard", Unlock::Diamonds, 100},
    {"02 - Bear", Unlock::Diamonds, 150},
    {"03 - Planet", Unlock::Diamonds, 200},
    {"04 - Visor", Unlock::BestScore, 50},
    {"05 - Gem", Unlock::Diamonds, 300},
    {"06 - Halo", Unlock::Days, 1},
    {"07 - Horns", Unlock::Games, 10},
    {"08 - Bee", Unlock::Diamonds, 400},
    {"09 - Eight", Unlock::BestScore, 150},
    {"10 - Ladybug", Unlock::Diamonds, 500},
    {"11 - Snowman", Unlock::Days, 3},
    {"12 - Pumpkin", Unlock::Games, 25},
    {"13 - Crown", Unlock::Diamonds, 750},
    {"14 - Earth", Unlock::BestScore, 300},
    {"15 - Robot", Unlock::Diamonds, 1000},
    {"16 - Ufo", Unlock::Days, 7},
    {"17 - Beach", Unlock::Games, 50},
}};

inline constexpr std::array<Item, 11> kPlatforms = {{
    {"00 - Default", Unlock::Always, 0},
    {"01 - Hexagon", Unlock::Diamonds, 100},
    {"02 - Striped", Unlock::Games, 5},
    {"03 - Gear", Unlock::Diamonds, 200},
    {"04 - Ringed", Unlock::BestScore, 100},
    {"05 - Stacked", Unlock::Diamonds, 300},
    {"06 - Flower", Unlock::Days, 2},
    {"07 - Glass", Unlock::Diamonds, 500},
    {"08 - Coin", Unlock::BestScore, 250},
    {"09 - Pie", Unlock::Games, 30},
    {"10 - Square", Unlock::Diamonds, 750},
}};

}  // namespace ShopCatalogue
