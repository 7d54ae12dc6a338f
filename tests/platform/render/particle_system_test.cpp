/*
 * Checks how particle effects start, stop, die out and stay within their pool. The fixture builds
 * a parent effect with one child, because Play, Stop and Clear reach the children unless told
 * otherwise. Time moves only through World::Step, so a test sees the state right after a call and
 * then runs a chosen number of sixtieths of a second.
 */
#include "platform/render/particle_system.h"

#include <gtest/gtest.h>

#include "platform/runtime/world.h"

namespace rt {
namespace {

struct Effect : ::testing::Test {
    World world;
    SceneObject* root = world.CreateObject("fx");
    ParticleSystem* main = root->AddComponent<ParticleSystem>();
    ParticleSystem* child = world.CreateObject("sparks", root)->AddComponent<ParticleSystem>();
    void SetUp() override {
        for (ParticleSystem* p : {main, child}) {
            p->maxParticles = 20;
            p->burstCount = 8;
            p->duration = 0.5f;
            // Equal limits take the chance out of the lifetime, so every particle of a burst is
            // gone after half a second.
            p->startLifetimeMin = p->startLifetimeMax = 0.5f;
        }
        world.Step(1.0 / 60);
    }
    void Run(double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) world.Step(1.0 / 60);
    }
};

TEST_F(Effect, PlayBurstsIncludingChildrenAndDiesOut) {
    main->Play();
    // The burst is there as soon as Play returns, before any step.
    EXPECT_EQ(main->particleCount(), 8);
    EXPECT_EQ(child->particleCount(), 8);
    Run(0.25);
    EXPECT_EQ(main->particleCount(), 8);
    // By now 0.75 s have passed, longer than both the lifetime and the duration, so nothing lives
    // and nothing more will be emitted.
    Run(0.5);
    EXPECT_EQ(main->particleCount(), 0);
    EXPECT_FALSE(main->isAlive());
}

TEST_F(Effect, PlayWithoutChildrenLeavesThemAlone) {
    main->Play(false);
    EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(Effect, StopKeepsLiveParticlesClearRemovesThem) {
    main->looping = true;
    // Looping with a steady rate would go on emitting, so only Stop can end it; the 8 particles of
    // the burst live on.
    main->rateOverTime = 30;
    main->Play();
    main->Stop();
    EXPECT_FALSE(main->isPlaying());
    EXPECT_EQ(main->particleCount(), 8);
    main->Clear();
    EXPECT_EQ(main->particleCount(), 0);
    EXPECT_EQ(child->particleCount(), 0);
    main->Play();
    // The second argument also clears the live particles, here in the child as well.
    main->Stop(true, true);
    EXPECT_EQ(child->particleCount(), 0);
}

// Switched off and on, an effect that plays on enable starts over from its first burst.
TEST_F(Effect, PlayOnEnableRestartsEachTimeItIsSwitchedOn) {
    child->playOnEnable = true;
    EXPECT_FALSE(child->isPlaying());  // already enabled when the flag was set
    child->gameObject()->SetActive(false);
    child->gameObject()->SetActive(true);
    EXPECT_TRUE(child->isPlaying());
    EXPECT_EQ(child->particleCount(), 8);
    // Long enough for the first burst to die, so the 8 counted below can only come from a new one.
    Run(0.75);
    EXPECT_FALSE(child->isAlive());
    child->gameObject()->SetActive(false);
    child->gameObject()->SetActive(true);
    EXPECT_EQ(child->particleCount(), 8);
    // Switching the child on doesn't start its parent.
    EXPECT_FALSE(main->isPlaying());
}

TEST_F(Effect, PoolNeverGrowsPastItsSize) {
    main->looping = true;
    main->duration = 0.1f;
    main->rateOverTime = 500;
    main->Play(false);
    main->Emit(100);
    // The burst of 8 and the 100 asked for would make 108; the pool stops at 20 and the rest are
    // dropped.
    EXPECT_EQ(main->particleCount(), 20);
    Run(1);
    EXPECT_LE(main->particleCount(), 20);
    EXPECT_TRUE(main->isPlaying());
}

TEST_F(Effect, GravityPullsDownAndFrozenTimeFreezes) {
    main->gravity = 10;
    // Without a starting speed, any movement must come from gravity.
    main->startSpeedMin = main->startSpeedMax = 0;
    main->Play(false);
    world.clock().timeScale = 0;
    Run(0.2);
    // Had time run, 0.2 s under a gravity of 10 would have dropped it by about 0.2, beyond this
    // tolerance.
    EXPECT_NEAR(main->particles()[0].position.y, 0, 0.11f);
    world.clock().timeScale = 1;
    Run(0.2);
    // Twelve steps add about 10 * 0.2 = 2 of downward speed, so -1.5 leaves some room.
    EXPECT_LT(main->particles()[0].velocity.y, -1.5f);
}

}  // namespace
}  // namespace rt
