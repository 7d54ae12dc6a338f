/*
 * Checks how the object pool is built, handed out, grown, trimmed and given back. Building is
 * watched frame by frame in the loading scene, and the other tests begin in the game scene with a
 * full pool. Getters work round robin over lists whose free members are the inactive objects, so a
 * caller takes an object by activating it and returns it by deactivating it. Bursts and floating
 * texts also return themselves once they have run out.
 */
#include "level/pool_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/game_fixture.h"
#include "core/listener_manager.h"
#include "core/util.h"
#include "gameplay/game_manager.h"
#include "level/platform.h"
#include "level/pool_manager_elements.h"
#include "race/bot.h"

namespace {

// Bots are left out because they are created together in one frame; the lists summed here grow by
// one object per frame.
size_t Pooled(const PoolManager& p) {
    return p.platforms.size() + p.scoreAndPerfectTexts.size() + p.diamondParticles.size() +
           p.explosionParticles.size() + p.explosionConfettiParticles.size();
}

class PoolTest : public GameTest {};

TEST_F(PoolTest, BuildsOneObjectPerFrameThenLoadsTheGameScene) {
    Start();
    app->Step();
    PoolManager* pm = PoolManager::instance;
    ASSERT_NE(pm, nullptr);
    EXPECT_EQ(pm->bots.size(), 30u);  // bots all at once, in the first frame
    EXPECT_EQ(pm->bots[29]->gameObject()->name, "Bot 29");
    EXPECT_FALSE(pm->bots[0]->gameObject()->activeSelf());
    size_t last = Pooled(*pm);
    EXPECT_EQ(last, 1u);
    // 116 is the full pool: 100 platforms plus 16 texts and particle effects. The scene must stay
    // at 0 until the last one exists.
    while (last < 116) {
        app->Step();
        EXPECT_EQ(Pooled(*pm), last + 1);
        EXPECT_EQ(scene(), 0);
        last = Pooled(*pm);
    }
    EXPECT_EQ(pm->platforms[7]->gameObject()->name, "Platform7");
    EXPECT_TRUE(pm->platforms[0]->gameObject()->activeSelf());  // warm-up object
    EXPECT_FALSE(pm->platforms[1]->gameObject()->activeSelf());
    // Adding 360 before the remainder makes -90 and 270 read alike, as both come out as 270.
    EXPECT_NEAR(std::fmod(pm->diamondParticles[1]->transform()->localEulerAngles().x + 360, 360),
                270.0f, 1e-3);
    ASSERT_TRUE(StepUntil([&] { return scene() == 1; }, 20));
    for (Platform* p : pm->platforms) EXPECT_TRUE(p->listenersInitialised);
    ASSERT_TRUE(StepUntil([&] { return pm->startUpDone(); }, 20));
    EXPECT_FALSE(pm->platforms[0]->gameObject()->activeSelf());
    EXPECT_FALSE(pm->scoreAndPerfectTexts[0]->gameObject()->activeSelf());
    EXPECT_EQ(Pooled(*pm), 116u);
}

TEST_F(PoolTest, RoundRobinGrowsWhenBusyAndTrimsOldestAfterTheNextLoad) {
    StartToGameScene();
    PoolManager* pm = PoolManager::instance;
    // A local game manager is enough here: the test passes it to the getter and flips its
    // isGameOver flag.
    GameManager gm;
    std::vector<Platform*> taken;
    for (int i = 0; i < 100; ++i) {
        Platform* p = pm->GetPlatform(&gm);
        // The turn starts at index 0 and moves up by one per call, so a full round returns the
        // platforms in list order.
        ASSERT_EQ(p, pm->platforms[size_t(i)]);
        EXPECT_FALSE(p->gameObject()->activeSelf());  // handed out inactive
        p->gameObject()->SetActive(true);
        taken.push_back(p);
    }
    // The 101st: platform 0 is still out, so a new one joins the pool.
    Platform* extra = pm->GetPlatform(&gm);
    EXPECT_EQ(pm->platforms.size(), 101u);
    EXPECT_EQ(extra, pm->platforms.back());
    EXPECT_TRUE(extra->listenersInitialised);
    EXPECT_EQ(extra->gameObject()->parent(), pm->gameObject());
    taken[0]->gameObject()->SetActive(false);
    EXPECT_EQ(pm->GetPlatform(&gm), taken[0]);  // given back by deactivating, its turn again

    gm.isGameOver = true;
    const int counter = pm->countPlatformSpawn;
    // After game over the getter returns null and leaves the turn counter where it was, so callers
    // must expect null.
    EXPECT_EQ(pm->GetPlatform(&gm), nullptr);
    EXPECT_EQ(pm->countPlatformSpawn, counter);

    // The reference turns false once its object is destroyed, which a raw pointer could not show.
    rt::Ref<Platform> oldest(pm->platforms[0]);
    Util::ReloadLevel();
    app->StepSeconds(0.1);
    // 101 platforms are cut back to 100 from the front of the list, so the one added last survives
    // the reload.
    EXPECT_EQ(pm->platforms.size(), 100u);
    EXPECT_FALSE(oldest);  // the oldest went first
    EXPECT_EQ(pm->platforms.back(), extra);
}

TEST_F(PoolTest, GetBotsOfNoneDeactivatesAndShufflesAllAndGivesNull) {
    StartToGameScene();
    PoolManager* pm = PoolManager::instance;
    std::vector<Bot*> before = pm->bots;
    for (Bot* b : before) {
        b->gameObject()->SetActive(true);
        b->canSpeedUp = true;
    }
    EXPECT_EQ(pm->GetBots(-1), nullptr);
    // Compares the order of the same bots. A shuffle of 30 that changes nothing has a chance of 1
    // in 30!, so the check is dependable.
    EXPECT_NE(pm->bots, before);
    for (Bot* b : pm->bots) {
        EXPECT_FALSE(b->gameObject()->activeSelf());
        EXPECT_FALSE(b->canSpeedUp);
    }
    // Asking for 35 when 30 exist makes the pool grow by 5, and the new bots stay in it.
    auto* found = pm->GetBots(35);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->size(), 35u);
    EXPECT_EQ(pm->bots.size(), 35u);
    (*found)[0]->gameObject()->SetActive(true);
    EXPECT_NE(pm->GetBot(), (*found)[0]);
}

TEST_F(PoolTest, ABusyTurnTakesAFreeOneAndASpentBurstGivesItselfBack) {
    StartToGameScene();
    PoolManager* pm = PoolManager::instance;
    const size_t size = pm->diamondParticles.size();
    ASSERT_GE(size, 2u);
    PoolManagerElementDiamondParticle* burst = pm->GetDiamondParticle();
    burst->gameObject()->SetActive(true);
    burst->particle.Play();
    // Round the counter back to the burst still showing: the next free one is taken instead.
    for (size_t i = 1; i < size; ++i) pm->GetDiamondParticle();
    PoolManagerElementDiamondParticle* next = pm->GetDiamondParticle();
    EXPECT_NE(next, burst);
    EXPECT_FALSE(next->gameObject()->activeSelf());
    // The pool does not grow while another burst is free; the platforms above grew because all 100
    // were out.
    EXPECT_EQ(pm->diamondParticles.size(), size);

    app->StepSeconds(0.3);
    EXPECT_TRUE(burst->gameObject()->activeSelf());  // still emitting
    app->StepSeconds(2);
    EXPECT_FALSE(burst->gameObject()->activeSelf());
    EXPECT_FALSE(burst->particle.alive);
    // A burst never played (the one shown while loading) is left alone.
    next->gameObject()->SetActive(true);
    app->StepSeconds(0.5);
    EXPECT_TRUE(next->gameObject()->activeSelf());
}

TEST_F(PoolTest, AnOpaqueScreenHidesEveryPooledEffectAndText) {
    StartToGameScene();
    PoolManager* pm = PoolManager::instance;
    pm->GetDiamondParticle()->gameObject()->SetActive(true);
    pm->GetExplosionParticle()->gameObject()->SetActive(true);
    pm->GetExplosionConfettiParticle()->gameObject()->SetActive(true);
    auto* text = pm->GetTextScoreAndPerfect();
    text->Show("+1", {0, 0, 5}, 2.0f);
    ListenerManager::onAnimFadeInEnd->Invoke();
    // Each loop covers a whole list, so objects never taken are checked along with the one shown
    // above.
    for (auto* o : pm->diamondParticles) EXPECT_FALSE(o->gameObject()->activeSelf());
    for (auto* o : pm->explosionParticles) EXPECT_FALSE(o->gameObject()->activeSelf());
    for (auto* o : pm->explosionConfettiParticles) EXPECT_FALSE(o->gameObject()->activeSelf());
    for (auto* o : pm->scoreAndPerfectTexts) EXPECT_FALSE(o->gameObject()->activeSelf());
    EXPECT_EQ(text->textLabel.text, "");
}

TEST_F(PoolTest, FloatingTextRisesFadesOnRealTimeAndReturnsToThePool) {
    StartToGameScene();
    rt::Time::SetTimeScale(0);  // frozen play: the text still floats and fades
    auto* text = PoolManager::instance->GetTextScoreAndPerfect();
    text->Show("great\n+2", {1, 0.5f, 10}, 2.5f);
    EXPECT_EQ(text->transform()->localScale(), rt::Vec3::Zero());
    app->StepSeconds(0.6);
    // The text starts at 0.5 and rises by the 2.5 passed to Show, reaching 3.0 within 0.6 s while
    // it is still partly visible. By 0.85 s it has been switched off.
    EXPECT_NEAR(text->transform()->position().y, 3.0f, 1e-4);
    EXPECT_GT(text->textLabel.color.a, 0.0f);
    app->StepSeconds(0.25);
    EXPECT_FALSE(text->gameObject()->activeSelf());
    EXPECT_EQ(text->transform()->localScale(), rt::Vec3::Zero());  // the scale runs on game time
}

}  // namespace
