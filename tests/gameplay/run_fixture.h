#pragma once
// A game world on the fixed clock with the run objects in place: start a run, tap, drag and
// read what the run controller did.
#include <vector>

#include "../app/game_fixture.h"
#include "challenges/challenge.h"
#include "core/global_variable.h"
#include "economy/continue_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/player.h"
#include "gameplay/run_result.h"
#include "level/pickups.h"
#include "level/platform.h"
#include "platform/input/input.h"
#include "platform/runtime/time.h"

class RunTest : public GameTest {
  protected:
    void SetUp() override {
        fullGameScene = true;
        RunResults::onRunEnded.AddListener(&RunTest::Hear);
    }
    void TearDown() override {
        GameTest::TearDown();
        RunResults::onRunEnded.RemoveListener(&RunTest::Hear);
        ended().clear();
    }
    static std::vector<RunResult>& ended() {
        static std::vector<RunResult> v;
        return v;
    }
    static void Hear(const RunResult& r) { ended().push_back(r); }

    GameManager* gm() { return GameManager::instance; }
    rt::Input& input() { return world().Extension<rt::Input>(); }

    // Until the road is laid and the first touch would start the run.
    void ReadyToStart(AppConfig cfg = {}) {
        StartToGameScene(std::move(cfg));
        ASSERT_TRUE(StepUntil(
            [&] { return gm() && gm()->SpawnStartPlatformsDONE && gm()->canContinueStart; }));
        PastTheFirstCover();
    }
    void Tap(float x = 270, float y = 600) {
        input().PushTouch(0, rt::TouchPhase::Down, x, y);
        input().PushTouch(0, rt::TouchPhase::Up, x, y);
        app->Step();
    }
    // One touchdown later (the next PlayerMove has taken its platform).
    bool StepToNextJump() {
        Platform* before = gm()->lastRemovedPlatform;
        return StepUntil(
            [&] {
                return !gm() || gm()->lastRemovedPlatform != before || gm()->stopAnimFromChallenge;
            },
            200);
    }
    // The platform the ball is jumping to.
    Platform* target() { return gm()->lastRemovedPlatform; }
    float targetX() { return target()->transform()->position().x; }
    // Steers over the target's centre + dx and steps to its touchdown.
    void LandAt(float dx) {
        SteerTo(targetX() + dx);
        ASSERT_TRUE(StepToNextJump());
    }
    bool playing() { return gm() && !gm()->isGameOver && !gm()->stopAnimFromChallenge; }
    // Lands on the centre of every platform until the one with this road index is the target.
    void DriveTo(int index) {
        while (playing() && target()->transform()->position().z < 5.0f * index) LandAt(0);
    }
    static void ShowTarget(Platform* p) {
        p->spritePerfect->gameObject()->SetActive(true);
        rt::Transform* t = p->spritePerfect->transform();
        t->SetLocalPosition({0, t->localPosition().y, t->localPosition().z});
    }
    static void ShowSpike(Platform* p) {
        p->activateSpkike = true;
        p->spike->gameObject()->SetActive(true);
        p->spike->m_collider->SetEnabled(true);
        rt::Transform* t = p->spike->transform();
        t->SetLocalPosition({0, t->localPosition().y, t->localPosition().z});
    }
    // Selects grid level `index` before the first tap, as the challenge screen's launch does.
    void LaunchChallenge(int index, CHALLENGE_CAMERA camera = CHALLENGE_CAMERA::NORMAL) {
        ASSERT_TRUE(Challenge::instance);
        ASSERT_TRUE(Challenge::instance->LaunchChallengeAt(index, camera));
        app->Step();
    }
    // Puts the steering body (and sphere) over x, as a perfect drag would.
    void SteerTo(float x) {
        rt::Vec3 b = gm()->playerParent->position();
        gm()->playerParent->SetPosition({x, b.y, b.z});
        rt::Vec3 s = gm()->playerSphere->position();
        gm()->playerSphere->SetPosition({x, s.y, s.z});
    }
};
