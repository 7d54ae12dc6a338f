/*
 * Starts a world whose game scene is one object with the challenge controller, then lets tests
 * launch a challenge by its rule and send bounces as bare events, with no ball or platforms. The
 * endings land in static recorders, since the hooks are plain function pointers, and these are
 * cleared before each test.
 */
#pragma once
// A game scene holding only the challenge controller, with the run controller's two endings
// replaced by recorders.
#include <gtest/gtest.h>

#include "app/game_fixture.h"
#include "challenges/challenge.h"
#include "core/listener_manager.h"

class ChallengeTest : public GameTest {
  protected:
    void SetUp() override {
        successes.clear();
        failures = 0;
        Challenge::runSuccessChallenge = +[](bool solved) { successes.push_back(solved); };
        Challenge::runGameOverChallenge = +[] { ++failures; };
        AppConfig cfg;
        cfg.gameScene = [](rt::World& w) { w.CreateObject("Menu")->AddComponent<Challenge>(); };
        StartToGameScene(std::move(cfg));
        ASSERT_TRUE(
            StepUntil([] { return Challenge::instance && Challenge::instance->levels.size(); }));
    }
    void TearDown() override {
        // The world goes first, so no live controller is left when the hooks become null.
        GameTest::TearDown();
        Challenge::runSuccessChallenge = nullptr;
        Challenge::runGameOverChallenge = nullptr;
    }
    Challenge& challenge() { return *Challenge::instance; }
    ChallengeLevel& current() { return *challenge().m_currentChallengeLevel; }
    static int IndexOf(CHALLENGE_TYPE type, GAME_TYPE game, int target) {
        // Each target step of 50 holds 20 levels, four games per type. Target 150, type 1, game 2
        // gives 2 * 20 + 4 + 2 = 46. Targets must be multiples of 50.
        return (target / 50 - 1) * 20 + int(type) * 4 + int(game);
    }
    void Launch(CHALLENGE_TYPE type, GAME_TYPE game, int target,
                CHALLENGE_CAMERA camera = CHALLENGE_CAMERA::NORMAL) {
        ASSERT_TRUE(challenge().LaunchChallengeAt(IndexOf(type, game, target), camera));
    }
    static void Bounces(int n) {
        for (int i = 0; i < n; ++i) ListenerManager::onPlayerBounce->Invoke();
    }

    static inline std::vector<bool> successes;
    static inline int failures = 0;
};
