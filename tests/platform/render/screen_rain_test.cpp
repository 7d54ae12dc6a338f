#include "platform/render/screen_rain.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/registry.h"
#include "platform/runtime/time.h"
#include "platform/runtime/world.h"

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime (its header is not installed here).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace rt {
namespace {

constexpr double kFrame = 1.0 / 60;

struct Rain : ::testing::Test {
    World world;
    ScreenRain* Make(const char* name = "cam") {
        auto* r = world.CreateObject(name)->AddComponent<ScreenRain>();
        r->SetEnabled(false);
        return r;
    }
    void Run(double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) world.Step(kFrame);
    }
};

bool SameDrops(const ScreenRain& a, const ScreenRain& b) {
    for (int i = 0; i < ScreenRain::kMaxDrops; ++i) {
        const auto &x = a.drops()[size_t(i)], &y = b.drops()[size_t(i)];
        if (x.alive != y.alive) return false;
        if (x.alive && (x.pos.x != y.pos.x || x.pos.y != y.pos.y || x.radius != y.radius))
            return false;
    }
    return true;
}

// Off, it draws nothing; on, the first splash is on the glass at once and the shower goes on
// on the real clock, the game clock stopped (as it is after a fall).
TEST_F(Rain, SwitchedOnItRainsOnTheRealClockAndSwitchedOffItIsGone) {
    ScreenRain* rain = Make();
    EXPECT_TRUE(Registry<ScreenRain>::All().empty());
    Time::SetTimeScale(0);
    rain->SetEnabled(true);
    EXPECT_EQ(Registry<ScreenRain>::All().size(), 1u);
    EXPECT_EQ(rain->dropCount(), rain->dropsAtStart);
    float lowest = 2;
    for (const auto& d : rain->drops())
        if (d.alive && d.slides) lowest = std::min(lowest, d.pos.y);
    Run(3);
    EXPECT_GT(rain->dropCount(), rain->dropsAtStart);
    EXPECT_GT(rain->beadCount(), 0);  // running drops leave beads behind
    float lowestNow = 2;
    for (const auto& d : rain->drops())
        if (d.alive && d.slides) lowestNow = std::min(lowestNow, d.pos.y);
    EXPECT_LT(lowestNow, lowest);
    rain->SetEnabled(false);
    EXPECT_TRUE(Registry<ScreenRain>::All().empty());
    Time::SetTimeScale(1);
}

// One seed, one shower: two effects stepped alike agree drop for drop, and switching one off
// and on starts the same shower over.
TEST_F(Rain, TheShowerIsTheSameForTheSameSeedAndStartsOverWhenSwitchedOn) {
    ScreenRain* a = Make("a");
    ScreenRain* b = Make("b");
    a->SetEnabled(true);
    b->SetEnabled(true);
    Run(2);
    EXPECT_TRUE(SameDrops(*a, *b));
    b->SetEnabled(false);
    b->SetEnabled(true);
    EXPECT_FALSE(SameDrops(*a, *b));
    ScreenRain* c = Make("c");
    c->SetEnabled(true);
    EXPECT_TRUE(SameDrops(*b, *c));
    c->seed = 99;
    c->SetEnabled(false);
    c->SetEnabled(true);
    EXPECT_FALSE(SameDrops(*b, *c));
}

#if defined(__SANITIZE_ADDRESS__)
bool counting = false;
long allocations = 0;
void OnMalloc(const volatile void*, size_t) {
    if (counting) ++allocations;
}
void OnFree(const volatile void*) {}
#endif

// A long shower fills every slot many times over without allocating.
TEST_F(Rain, AShowerAllocatesNothing) {
    ScreenRain* rain = Make();
    rain->SetEnabled(true);
#if defined(__SANITIZE_ADDRESS__)
    static bool installed = __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
    ASSERT_TRUE(installed);
    allocations = 0;
    counting = true;
#endif
    for (int i = 0; i < 60 * 20; ++i) rain->Simulate(float(kFrame));
#if defined(__SANITIZE_ADDRESS__)
    counting = false;
    EXPECT_EQ(allocations, 0);
#endif
    EXPECT_LE(rain->dropCount(), ScreenRain::kMaxDrops);
    EXPECT_GT(rain->dropCount(), 0);
}

}  // namespace
}  // namespace rt
