#pragma once
// Rain on the camera's glass: a full-screen overlay of water drops that land, cling, slide
// down leaving beads behind, and fade, with thin streaks of rain falling past. Drawn over the
// 3D scene and under the interface while the component is enabled; switching it on starts a
// fresh shower. It runs on the real clock (it plays while the game clock is stopped), from a
// seed, in fixed storage: the same steps give the same drops, headless or not, and a frame
// allocates nothing.
#include <array>
#include <cstdint>

#include "platform/math/vec.h"
#include "platform/runtime/component.h"

namespace rt {

class ScreenRain : public Component {
  public:
    RT_COMPONENT(ScreenRain)
    ScreenRain() = default;
    ScreenRain(const ScreenRain& o);

    static constexpr int kMaxDrops = 48;
    static constexpr int kMaxBeads = 192;
    static constexpr int kMaxStreaks = 28;

    // Settings. Sizes are fractions of the screen height, speeds of it per second.
    int dropsAtStart = 18;       // the first splash against the glass
    float dropsPerSecond = 9;    // then a steady shower, up to kMaxDrops at a time
    float dropSizeMin = 0.008f;  // radius
    float dropSizeMax = 0.03f;
    float slideChance = 0.45f;                      // share of drops that grow heavy and run down
    float slideSpeed = 0.35f;                       // top speed of a running drop
    Color glassTint = Color::Hex(0x40566b, 0.16f);  // wet, overcast glass
    Color streakColor = Color::Hex(0xe8f2ff, 0.22f);
    uint32_t seed = 7;

    struct Drop {
        Vec2 pos;      // 0..1 across and up the screen, from the bottom-left
        float radius;  // fraction of the screen height
        float age, clingFor, life;
        float speed;
        float beadTimer;
        bool slides, alive;
    };
    struct Bead {
        Vec2 pos;
        float radius, age, life;
        bool alive;
    };
    struct Streak {
        Vec2 pos;
        float length, speed;
    };

    int dropCount() const;
    int beadCount() const;
    const std::array<Drop, kMaxDrops>& drops() const { return drops_; }
    // Advances by dt real seconds (Update calls it with the frame's real step).
    void Simulate(float dt);
    // Draws into a width x height window through draw2d (the renderer calls it).
    void Draw(int width, int height) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    float Rand();
    float Rand(float a, float b) { return a + (b - a) * Rand(); }
    void SpawnDrop(bool fresh);
    void SpawnBead(const Drop& d);
    void ResetStreak(Streak& s, bool anywhere);
    void Restart();

    std::array<Drop, kMaxDrops> drops_{};
    std::array<Bead, kMaxBeads> beads_{};
    std::array<Streak, kMaxStreaks> streaks_{};
    float spawnDebt_ = 0;
    int nextBead_ = 0;
    uint32_t rng_ = 7;
};

}  // namespace rt
