#include "level/platform.h"

#include <gtest/gtest.h>

#include "app/game_fixture.h"
#include "challenges/challenge.h"
#include "core/listener_manager.h"
#include "level/pickups.h"
#include "level/pool_manager.h"
#include "level/pool_manager_elements.h"
#include "level/world_label.h"
#include "platform/physics/physics.h"
#include "platform/runtime/time.h"
#include "scenes/level_values.h"
#include "scoring/bonus_manager.h"

namespace {

class PlatformTest : public GameTest {
  protected:
    void SetUp() override { StartToGameScene(); }
    // A pooled platform on the road at z, initialised as the n-th of the run.
    Platform* Lay(int n, float z = 50) {
        // Each call takes the next disc of the pool, so platforms laid in one test stay separate
        // unless the test winds next back.
        Platform* p = PoolManager::instance->platforms[size_t(next++)];
        p->gameObject()->SetActive(true);
        p->transform()->SetPosition({0, 0, z});
        // Set before Init, which reads the run number to decide what this platform carries.
        GlobalVariable::platformCount = n;
        p->Init();
        return p;
    }
    void Count(PerfectSuccessType t) { ++results[int(t)]; }
    void Perfect(rt::Vec3) { ++perfects; }
    void Reset(rt::Vec3) { ++resets; }
    void Listen() {
        // Called by the tests that count outcomes, and it has to come before the landing, as
        // earlier events are not counted.
        ListenerManager::onPerfectSuccess->AddListener<&PlatformTest::Count>(this);
        ListenerManager::onPerfect->AddListener<&PlatformTest::Perfect>(this);
        ListenerManager::onResetPerfect->AddListener<&PlatformTest::Reset>(this);
    }
    int next = 1;
    // Indexed by the value of PerfectSuccessType, so SUCCESS, FAIL and IDLE must stay within 0 to
    // 2.
    int results[3] = {};
    int perfects = 0, resets = 0;
};

TEST_F(PlatformTest, LandingBesideAnUpSpikeIsASuccessWithConfettiAndTheSpikeFoldsOnRealTime) {
    Listen();
    Platform* p = Lay(40);
    // The spike is switched on by hand, so the test does not depend on what Init drew for this
    // platform.
    p->spike->gameObject()->SetActive(true);
    p->spike->m_collider->SetEnabled(true);
    rt::Time::SetTimeScale(0);
    p->OnPlayerBounce({0, 0, 50}, false);
    EXPECT_EQ(results[int(PerfectSuccessType::SUCCESS)], 1);
    EXPECT_EQ(perfects, 1);
    // No frame has run since the landing: the collider is off at once, while the spike itself
    // still needs time to fold.
    EXPECT_FALSE(p->spike->m_collider->enabled());
    bool confetti = false;
    for (auto* c : PoolManager::instance->explosionConfettiParticles)
        confetti = confetti || c->gameObject()->activeSelf();
    EXPECT_TRUE(confetti);
    app->StepSeconds(0.5);  // the game clock is frozen, the fold is not
    EXPECT_FALSE(p->spikeShowing());
    rt::Time::SetTimeScale(1);
}

TEST_F(PlatformTest, LandingBesideATargetBreaksTheComboAndFailsOnlyOutsideFever) {
    Listen();
    for (bool fever : {false, true}) {
        GlobalVariable::isFeverMode = fever;
        Platform* p = Lay(30);
        p->spritePerfect->gameObject()->SetActive(true);
        p->OnPlayerBounce({0, 0, 50}, false);
    }
    // Two landings miss the target, one outside fever and one inside. Just the first counts as a
    // failure, but both reset the combo.
    EXPECT_EQ(results[int(PerfectSuccessType::FAIL)], 1);
    EXPECT_EQ(resets, 2);
    GlobalVariable::isFeverMode = false;
}

TEST_F(PlatformTest, ARayThroughTheTargetCentreScoresAPerfectAndTheRingForgives) {
    Listen();
    Platform* p = Lay(30);
    p->spritePerfect->gameObject()->SetActive(true);
    const uint32_t mask =
        rt::LayerBit(LevelValues::kLayerPerfect) | rt::LayerBit(LevelValues::kLayerPlatform);
    struct Case {
        float x;
        int layer;
    };
    // The centre last: a perfect hides the target.
    const Case cases[] = {{LevelValues::kPerfectSuccessRadius + 0.1f, LevelValues::kLayerPerfect},
                          {LevelValues::kPerfectFailRadius + 0.1f, LevelValues::kLayerPlatform},
                          {0, LevelValues::kLayerPerfect}};
    for (const Case& c : cases) {
        rt::RaycastHit hit;
        // The ray starts 1 above the disc and points straight down. With both layers in the mask,
        // the nearest surface decides whether the target or the plain platform was hit. The assert
        // protects hit.object, which is read next.
        ASSERT_TRUE(rt::Physics::Raycast({c.x, 1, 50}, {0, -1, 0}, hit, 10, mask)) << c.x;
        EXPECT_EQ(hit.object->layer, c.layer) << c.x;
        // A hit on the plain platform has no SpriteScaleCollider and triggers nothing, so just two
        // of the three rays call DOAction: the ring gives IDLE and the centre gives SUCCESS.
        if (auto* s = hit.object->GetComponent<SpriteScaleCollider>()) s->DOAction(hit.point);
    }
    EXPECT_EQ(perfects, 1);  // only the centre: the ring neither scores nor breaks
    EXPECT_EQ(results[int(PerfectSuccessType::SUCCESS)], 1);
    EXPECT_EQ(results[int(PerfectSuccessType::IDLE)], 1);
    EXPECT_EQ(resets, 0);
    EXPECT_FALSE(p->targetShowing());  // hidden outside race mode
}

TEST_F(PlatformTest, ALetterPlatformCarriesNothingElseAndLeavesTheCounters) {
    rt::SceneObject* o = world().CreateObject("Bonus");
    BonusManager* bm = o->AddComponent<BonusManager>();
    bm->canShow = true;
    bm->platformPositiontoShow = 60;
    bm->letterToShow = "O";
    // Recognisable values set before the platform is laid: finding 100 again afterwards shows that
    // the letter platform neither advanced nor reset the counter.
    GlobalVariable::scaleParticleCount = GlobalVariable::spritePerfectCount = 100;
    GlobalVariable::diamondCount = GlobalVariable::notMovingPlatformCount = 100;
    Platform* p = Lay(60);
    EXPECT_TRUE(p->letterShowing());
    EXPECT_EQ(p->bonus->text, "O");
    EXPECT_TRUE(bm->alreadyShow);
    EXPECT_FALSE(p->pickupShowing() || p->targetShowing() || p->diamondShowing() ||
                 p->spikeShowing());
    EXPECT_EQ(GlobalVariable::scaleParticleCount, 100);
    EXPECT_EQ(GlobalVariable::notMovingPlatformCount, 100);
    Platform* q = Lay(60);  // already shown: an ordinary platform
    EXPECT_FALSE(q->letterShowing());
}

TEST_F(PlatformTest, ChallengesKeepOutTheFeaturesTheirRuleForbids) {
    rt::SceneObject* o = world().CreateObject("Challenge");
    Challenge* ch = o->AddComponent<Challenge>();
    struct Case {
        CHALLENGE_TYPE type;
        bool targets, diamonds, spikes;
    };
    const Case cases[] = {{CHALLENGE_TYPE::GET_X_POINT, false, false, true},
                          {CHALLENGE_TYPE::DONT_MISS_ANY_DIAMONDS, false, true, false},
                          {CHALLENGE_TYPE::MISS_ALL_DIAMONDS, false, true, false},
                          {CHALLENGE_TYPE::NO_PERFECT, true, false, false},
                          {CHALLENGE_TYPE::ONLY_PERFECT, true, false, false}};
    for (const Case& c : cases) {
        *ch->m_currentChallengeLevel = ChallengeLevel(c.type, GAME_TYPE::CLASSIC, 100, 0);
        ListenerManager::onSelectChallenge->Invoke(ch->m_currentChallengeLevel.get());
        bool target = false, gem = false, spike = false;
        // Features are drawn at random, so 399 platforms are laid per rule. An expected true needs
        // a single sighting, whereas an expected false needs none in the whole run.
        for (int n = 1; n < 400; ++n) {
            // Winds through pool indices 1 to 90, for example n = 90 gives 1 and n = 179 gives 90.
            // Each disc is switched off at the end of its turn so it can be laid again.
            next = 1 + n % 90;
            Platform* p = Lay(n);
            target = target || p->targetShowing();
            gem = gem || p->diamondShowing();
            spike = spike || p->spikeShowing();
            p->gameObject()->SetActive(false);
        }
        EXPECT_EQ(target, c.targets) << int(c.type);
        EXPECT_EQ(gem, c.diamonds) << int(c.type);
        EXPECT_EQ(spike, c.spikes) << int(c.type);
    }
}

TEST_F(PlatformTest, CrazyPlatformChallengesMoveFromTheFifthPlatform) {
    rt::SceneObject* o = world().CreateObject("Challenge");
    Challenge* ch = o->AddComponent<Challenge>();
    *ch->m_currentChallengeLevel =
        ChallengeLevel(CHALLENGE_TYPE::NO_PERFECT, GAME_TYPE::CRAZY_PLATFORM, 50, 0);
    ListenerManager::onSelectChallenge->Invoke(ch->m_currentChallengeLevel.get());
    int moved = 0;
    Platform* before = Lay(1, 0);
    for (int n = 2; n < 600; ++n) {
        // The index stays within 2 to 81, so the disc at index 1, held in before, is never laid a
        // second time.
        next = 2 + n % 80;
        Platform* p = Lay(n, float(n) * 5);
        p->lastSpawnPlatform = before;
        if (n <= 4) {
            EXPECT_FALSE(p->movePlatform);
        }
        moved += p->movePlatform;
        if (n % 80 == 0) before->gameObject()->SetActive(true);
    }
    // About one draw in 59 of the deck is below 30.
    EXPECT_GT(moved, 2);
    EXPECT_LT(moved, 30);
}

TEST_F(PlatformTest, FeverHoldsWidthFiveAndEndsOnTheNominalScale) {
    Platform* p = Lay(30);
    // The test sets the flag and invokes the event itself, in that order, both when fever starts
    // and when it ends.
    GlobalVariable::isFeverMode = true;
    ListenerManager::onFeverModeStart->Invoke();
    app->StepSeconds(0.5);
    // A width change announced during fever must not show: the disc stays at 5, and after fever it
    // settles on the default scale.
    ListenerManager::onPlatformScale->Invoke(2.0f);
    EXPECT_FLOAT_EQ(p->GetCurrentScalePlatform(), 5);
    GlobalVariable::isFeverMode = false;
    ListenerManager::onFeverModeEnd->Invoke();
    app->StepSeconds(0.5);
    EXPECT_FLOAT_EQ(p->GetCurrentScalePlatform(), LevelValues::defaultScale.x);
}

TEST_F(PlatformTest, APassedDiamondIsReportedOnceAndADespawnedPlatformLaysNoGhosts) {
    int passed = 0, despawned = 0;
    // A local struct can't use the enclosing function's variables, so it reaches the two totals
    // through pointers.
    struct Counter : rt::Object {
        int* passed;
        int* despawned;
        // Counts just the report of a missed diamond, which is -1 with false; any other diamond
        // event leaves the total alone.
        void Diamond(int a, bool t) { *passed += (a == -1 && !t); }
        void Despawn(Platform*) { ++*despawned; }
    } counter;
    counter.passed = &passed;
    counter.despawned = &despawned;
    ListenerManager::onDiamiond->AddListener<&Counter::Diamond>(&counter);
    ListenerManager::onDespawPlatform->AddListener<&Counter::Despawn>(&counter);
    Platform* p = Lay(30, 10);
    p->diamond->gameObject()->SetActive(true);
    p->diamondCollider->SetEnabled(true);
    // The platform stands at 10. At 11.9 the ball is 1.9 past it and nothing is reported; at 12.1
    // it is 2.1 past and the miss is sent. The later moves must not repeat it.
    for (float z : {11.9f, 12.1f, 13.0f, 20.0f}) ListenerManager::onPlayerMove->Invoke({0, 0, z});
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(despawned, 0);
    // 20.1 past the platform, it is despawned, whereas 10 past it was still there. The extra move
    // to 31 checks that the event is not sent twice.
    ListenerManager::onPlayerMove->Invoke({0, 0, 30.1f});
    ListenerManager::onPlayerMove->Invoke({0, 0, 31});
    EXPECT_EQ(despawned, 1);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_FALSE(p->diamond->gameObject()->activeSelf());  // given back bare
}

// Put-away discs cannot be passed: only the ones on the road hear the ball move.
TEST_F(PlatformTest, OnlyPlatformsOnTheRoadHearTheBallMove) {
    auto& moves = *ListenerManager::onPlayerMove;
    const size_t before = moves.ListenerCount();
    Platform* a = Lay(30, 10);
    Platform* b = Lay(31, 15);
    EXPECT_EQ(moves.ListenerCount(), before + 2);
    ListenerManager::onPlayerMove->Invoke({0, 0, 30.5f});  // a leaves; b stays
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(moves.ListenerCount(), before + 1);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(moves.ListenerCount(), before);
    b->gameObject()->SetActive(true);
    EXPECT_EQ(moves.ListenerCount(), before + 1);
}

}  // namespace
