/*
 * Simulates water drops, the beads they shed and falling streaks in fixed pools, then draws them
 * as lines and images of one shared lens texture. Enabling registers the component and restarts
 * the shower; Update passes the real time step to Simulate, which spawns, moves and retires pool
 * entries, and Draw only reads them. Every random choice comes from one generator, so adding,
 * removing or reordering a Rand call changes what a given seed produces from there on.
 */
#include "platform/render/screen_rain.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/math/det_math.h"
#include "platform/render/draw2d.h"
#include "platform/render/registry.h"
#include "platform/runtime/time.h"

namespace rt {

namespace {

constexpr float kFadeIn = 0.12f;      // a drop hitting the glass
constexpr float kFadeOut = 0.6f;      // a clinging drop drying off
constexpr float kBeadEvery = 0.035f;  // seconds between beads left by a running drop
// Screen heights per second squared: at the default slideSpeed the biggest drop reaches 0.35 in
// about 0.39 s.
constexpr float kSlideAccel = 0.9f;

// Eases from 0 at a to 1 at b, flat at both ends; a and b must differ, since their gap is the
// divisor.
float Smooth(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Layers a colour over (c, a) by its alpha.
void Over(float& r, float& g, float& b, float& a, float sr, float sg, float sb, float sa) {
    // Colours are not premultiplied, hence the division by the combined alpha. A glint of 0.9 over
    // the 0.14 body gives 0.9 + 0.14 * 0.1 = 0.914.
    const float out = sa + a * (1 - sa);
    if (out <= 0) return;
    r = (sr * sa + r * a * (1 - sa)) / out;
    g = (sg * sa + g * a * (1 - sa)) / out;
    b = (sb * sa + b * a * (1 - sa)) / out;
    a = out;
}

// A drop seen on glass, as a lens: nearly clear in the middle, a dark rim thickest at the
// bottom (light bends away there), a bright glint at the top left and a faint caustic inside
// the lower rim. Made once, on the first frame that draws rain.
draw2d::TextureId DropTexture() {
    static draw2d::TextureId id = [] {
        constexpr int n = 64;
        std::vector<uint8_t> px(size_t(n * n * 4), 0);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Samples pixel centres, so u runs from -0.984 to 0.984 and the lens is symmetric.
                const float u = (float(x) + 0.5f) / n * 2 - 1;
                const float v = 1 - (float(y) + 0.5f) / n * 2;  // up
                const float r = std::sqrt(u * u + v * v);
                if (r > 1) continue;
                float cr = 0.9f, cg = 0.95f, cb = 1.0f, ca = 0.14f;
                // Rim strength is 0.22 over the upper half and grows to 0.62 at the very bottom,
                // where v is -1.
                const float rim = Smooth(0.74f, 0.98f, r) * (0.22f + 0.4f * std::max(0.0f, -v));
                Over(cr, cg, cb, ca, 0.05f, 0.08f, 0.12f, rim);
                const float caustic = Smooth(0.35f, 0.7f, r) * (1 - Smooth(0.7f, 0.86f, r)) *
                                      Smooth(0.1f, 0.6f, -v) * 0.6f;
                Over(cr, cg, cb, ca, 1, 1, 1, caustic);
                const float du = u + 0.34f, dv = v - 0.38f;
                const float glint = 1 - Smooth(0.05f, 0.24f, std::sqrt(du * du + dv * dv));
                Over(cr, cg, cb, ca, 1, 1, 1, glint * 0.9f);
                // Comes after the layers so that it fades rim and glint along with the body.
                ca *= 1 - Smooth(0.96f, 1.0f, r);  // soft outline, no jagged edge
                uint8_t* p = &px[size_t((y * n + x) * 4)];
                p[0] = uint8_t(std::lround(cr * 255));
                p[1] = uint8_t(std::lround(cg * 255));
                p[2] = uint8_t(std::lround(cb * 255));
                p[3] = uint8_t(std::lround(std::clamp(ca, 0.0f, 1.0f) * 255));
            }
        return draw2d::CreateTexture(n, n, px.data());
    }();
    return id;
}

}  // namespace

// Copies the settings alone: pools, spawn debt and generator keep their defaults until OnEnable
// restarts the shower. A new setting must be listed here too, or clones get its default.
ScreenRain::ScreenRain(const ScreenRain& o)
    : Component(o),
      dropsAtStart(o.dropsAtStart),
      dropsPerSecond(o.dropsPerSecond),
      dropSizeMin(o.dropSizeMin),
      dropSizeMax(o.dropSizeMax),
      slideChance(o.slideChance),
      slideSpeed(o.slideSpeed),
      glassTint(o.glassTint),
      streakColor(o.streakColor),
      seed(o.seed) {}

// Xorshift step; the low 24 bits over 2^24 fit a float exactly, so the result is at least 0 and
// always below 1.
float ScreenRain::Rand() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return float(rng_ & 0xffffff) / float(0x1000000);
}

void ScreenRain::OnEnable() {
    Registry<ScreenRain>::Add(this);
    Restart();
}

void ScreenRain::OnDisable() {
    Registry<ScreenRain>::Remove(this);
}

void ScreenRain::Update() {
    Simulate(Time::unscaledDeltaTime());
}

void ScreenRain::Restart() {
    // A zero state would stay zero through every shift and xor, so seed 0 is replaced by 1.
    rng_ = seed ? seed : 1;
    for (Drop& d : drops_) d.alive = false;
    for (Bead& b : beads_) b.alive = false;
    nextBead_ = 0;
    spawnDebt_ = 0;
    for (Streak& s : streaks_) ResetStreak(s, true);
    for (int i = 0; i < dropsAtStart; ++i) SpawnDrop(false);
}

// Takes the first free slot; with the pool full the request is dropped and no random numbers are
// used.
void ScreenRain::SpawnDrop(bool fresh) {
    for (Drop& d : drops_) {
        if (d.alive) continue;
        d.pos = {Rand(0.02f, 0.98f), Rand(0.08f, 1.0f)};
        // Many small drops, a few big ones.
        const float t = Rand();
        // Squaring t favours the small end: with the default sizes, t = 0.5 gives 0.008 + 0.022 *
        // 0.25 = 0.0135, well under the midpoint 0.019.
        d.radius = dropSizeMin + (dropSizeMax - dropSizeMin) * t * t;
        d.age = fresh ? 0 : Rand(kFadeIn, 1.0f);  // the first splash is already there
        d.slides = Rand() < slideChance;
        d.clingFor = d.slides ? Rand(0.3f, 2.5f) : 0;
        // A sliding drop ends by leaving the bottom edge, not by age.
        d.life = d.slides ? 1e9f : Rand(2.5f, 6.0f);
        d.speed = 0;
        d.beadTimer = 0;
        d.alive = true;
        return;
    }
}

void ScreenRain::SpawnBead(const Drop& d) {
    Bead& b = beads_[size_t(nextBead_)];
    nextBead_ = (nextBead_ + 1) % kMaxBeads;  // the oldest bead gives way
    b.pos = {d.pos.x + Rand(-0.25f, 0.25f) * d.radius, d.pos.y + d.radius * 0.6f};
    b.radius = d.radius * Rand(0.18f, 0.38f);
    b.age = 0;
    b.life = Rand(1.5f, 3.0f);
    b.alive = true;
}

void ScreenRain::ResetStreak(Streak& s, bool anywhere) {
    // Starts reach a little past the left edge because streaks drift right. Recycled ones begin
    // above the top, at varied heights so they re-enter at different times.
    s.pos = {Rand(-0.1f, 1.0f), anywhere ? Rand(0.0f, 1.2f) : Rand(1.05f, 1.4f)};
    s.length = Rand(0.05f, 0.12f);
    s.speed = Rand(2.2f, 3.2f);
}

void ScreenRain::Simulate(float dt) {
    if (dt <= 0) return;
    // The fraction carries over between steps: 9 drops per second at 0.5 s adds 4.5, which spawns
    // four and leaves 0.5 owed.
    spawnDebt_ += dropsPerSecond * dt;
    while (spawnDebt_ >= 1) {
        spawnDebt_ -= 1;
        SpawnDrop(true);
    }
    for (Drop& d : drops_) {
        if (!d.alive) continue;
        d.age += dt;
        if (!d.slides) {
            if (d.age > d.life) d.alive = false;
            continue;
        }
        if (d.age < d.clingFor) continue;
        // Heavier drops run faster; a slight wander keeps the paths from being ruled lines.
        const float top = slideSpeed * (0.5f + d.radius / std::max(dropSizeMax, 1e-4f) * 0.5f);
        d.speed = std::min(top, d.speed + kSlideAccel * dt);
        d.pos.y -= d.speed * dt;
        // The radius shifts the phase, so drops of different sizes do not sway in unison.
        d.pos.x += rt::Sin(d.age * 7 + d.radius * 400) * 0.02f * dt;
        d.beadTimer += dt;
        // At most one bead per step, however long the step. At 60 steps a second the check passes
        // on every third one, as two make only 0.033 s.
        if (d.beadTimer >= kBeadEvery) {
            d.beadTimer = 0;
            if (Rand() < 0.55f) SpawnBead(d);
        }
        if (d.pos.y < -d.radius * 2) d.alive = false;
    }
    for (Bead& b : beads_) {
        if (!b.alive) continue;
        b.age += dt;
        if (b.age > b.life) b.alive = false;
    }
    for (Streak& s : streaks_) {
        s.pos.y -= s.speed * dt;
        s.pos.x += s.speed * 0.18f * dt;  // a little wind
        if (s.pos.y + s.length < 0) ResetStreak(s, false);
    }
}

int ScreenRain::dropCount() const {
    return int(std::count_if(drops_.begin(), drops_.end(), [](const Drop& d) { return d.alive; }));
}

int ScreenRain::beadCount() const {
    return int(std::count_if(beads_.begin(), beads_.end(), [](const Bead& b) { return b.alive; }));
}

void ScreenRain::Draw(int width, int height) const {
    const float w = float(width), h = float(height);
    draw2d::DrawRect({0, 0, w, h}, glassTint);
    for (const Streak& s : streaks_) {
        const Vec2 a{s.pos.x * w, s.pos.y * h};
        // Both offsets scale with h, so the slant stays the same whatever the window's shape.
        const Vec2 b{a.x - s.length * 0.18f * h, a.y + s.length * h};
        draw2d::DrawLine(a, b, std::max(1.0f, h * 0.0015f), streakColor);
    }
    const draw2d::TextureId tex = DropTexture();
    for (const Bead& b : beads_) {
        if (!b.alive) continue;
        // Full strength for the first 60% of its life, then gone exactly when Simulate retires it:
        // a 2 s bead starts fading at 1.2 s.
        const float fade = 1 - Smooth(b.life * 0.6f, b.life, b.age);
        const float r = b.radius * h;
        draw2d::DrawImage({b.pos.x * w - r, b.pos.y * h - r, 2 * r, 2 * r}, tex, {1, 1, 1, fade});
    }
    for (const Drop& d : drops_) {
        if (!d.alive) continue;
        float alpha = std::min(1.0f, d.age / kFadeIn);
        if (!d.slides) alpha *= 1 - Smooth(d.life - kFadeOut, d.life, d.age);
        const float r = d.radius * h;
        // A running drop is drawn out along its path.
        const float stretch = 1 + std::min(0.6f, d.speed * 1.5f);
        // The lower edge stays at one radius below pos, so the extra length trails above the
        // falling drop.
        draw2d::DrawImage({d.pos.x * w - r, d.pos.y * h - r, 2 * r, 2 * r * 1.06f * stretch}, tex,
                          {1, 1, 1, alpha});
    }
}

}  // namespace rt
