// Steering by drag and the jump cycle: tweens, not physics, carry the ball one platform ahead.
#include <cmath>

#include "core/accessibility.h"
#include "core/debug.h"
#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/road_content.h"
#include "gameplay/run_view.h"
#include "level/platform.h"
#include "platform/input/input.h"
#include "platform/math/det_math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/time.h"
#include "platform/services/haptics.h"
#include "platform/services/services.h"
#include "platform/tween/shortcuts.h"
#include "race/race_endings.h"
#include "race/race_field.h"

void GameManager::SubscribeTouch() {
    // The setting changes only on the title: read once here, not per swipe.
    steerGain_ = Accessibility::SteerGain();
    auto& in = rt::Input::Get();
    in.onTouchStart.RemoveListener<&GameManager::OnTouchStart>(this);
    in.onTouchStart.AddListener<&GameManager::OnTouchStart>(this);
    in.onSwipe.RemoveListener<&GameManager::OnSwipe>(this);
    in.onSwipe.AddListener<&GameManager::OnSwipe>(this);
    in.onSwipeStart.RemoveListener<&GameManager::OnSwipeStart>(this);
    in.onSwipeStart.AddListener<&GameManager::OnSwipeStart>(this);
}

// Also drops the restart handler, which BlockTouchStore leaves in place.
void GameManager::UnsubscribeTouch() {
    auto& in = rt::Input::Get();
    in.onTouchStart.RemoveListener<&GameManager::OnTouchStart>(this);
    in.onSwipe.RemoveListener<&GameManager::OnSwipe>(this);
    in.onSwipeStart.RemoveListener<&GameManager::OnSwipeStart>(this);
    in.onTouchStart.RemoveListener<&GameManager::WaitForTouchForRestart>(this);
}

void GameManager::BlockTouchStore() {
    auto& in = rt::Input::Get();
    in.onTouchStart.RemoveListener<&GameManager::OnTouchStart>(this);
    in.onSwipe.RemoveListener<&GameManager::OnSwipe>(this);
    in.onSwipeStart.RemoveListener<&GameManager::OnSwipeStart>(this);
}

void GameManager::DOBlockTouch(bool block) {
    if (block)
        BlockTouchStore();
    else if (canContinueStart && !isGameOver)  // not before the intro has handed over touches
        SubscribeTouch();
}

void GameManager::OnUpgradeWorldBuilder(int) {
    // The flag backs up the removed handlers: if DOBlockTouch(false) subscribes again in the
    // meantime, OnSwipe still refuses to steer until the flag is cleared.
    BlockTouch = true;
    BlockTouchStore();
}

void GameManager::OnUpgradeWorldBuilderDone(int) {
    BlockTouch = false;
    SubscribeTouch();
}

void GameManager::OnSwipeStart(const rt::Gesture& g) {
    if (g.fingerIndex != 0) return;
    startPosition_gesture = g.position;
    time = rt::Time::realtimeSinceStartup();
    // A new drag starts from where the ball is, not from where the last drag left its target
    // (a continue or a rush may have moved it since): no lurch at the first step.
    if (playerParent) touch_targetPosition = playerParent->position();
}

void GameManager::OnSwipe(const rt::Gesture& g) {
    if (stopAnimFromChallenge || BlockTouch || ChallengeScreenOpen() || !SpawnStartPlatformsDONE ||
        !gameIsStarted || isGameOver || g.fingerIndex != 0 || rt::Time::deltaTime() == 0 ||
        !playerParent)
        return;
    const float factor = Debug::FORCE_ACTIVATE_TOUCHV3 ? 1.0f : 1.5f;
    const float dx =
        (g.position.x - startPosition_gesture.x) * ratioScreenToWorldX * factor * steerGain_;
    deltaPosition_gesture = dx;
    const rt::Vec3 body = playerParent->position();
    currentTarget = body + rt::Vec3{dx * ratioWidth, 0, 0};
    const float now = rt::Time::realtimeSinceStartup();
    if (Debug::FORCE_ACTIVATE_TOUCHV3) {
        playerParent->SetPosition(currentTarget);
    } else {
        // Two swipes in the same real instant would divide by zero: treat it as one frame.
        float elapsed = now - time;
        if (!(elapsed > 0)) elapsed = rt::Time::unscaledDeltaTime();
        if (!(elapsed > 0)) elapsed = 1.0f / 60.0f;
        const float speed = 5.0f / elapsed;
        rt::Vec3 p = SmoothApproach(body, touch_targetPosition, currentTarget, speed);
        playerParent->SetPosition({p.x, body.y, body.z});
    }
    touch_targetPosition = currentTarget;
    startPosition_gesture = g.position;
    time = now;
}

// Follows a target that moves evenly from its past to its new position during the frame, using the
// closed-form solution instead of small steps. With t = 5, a ball and old target at 0 and a new
// target at 1, v is 0.2 and the result is 1 - 0.2 + 0.2 * 0.0067, about 0.80. A larger t ends
// closer to the target.
rt::Vec3 GameManager::SmoothApproach(rt::Vec3 pastPosition, rt::Vec3 pastTargetPosition,
                                     rt::Vec3 targetPosition, float speed) {
    const float t = rt::Time::deltaTime() * speed;
    // v divides by t, so a zero step must leave here; the ball then stays where it is.
    if (!(t > 0)) return pastPosition;
    const float e = rt::Exp(-t);
    auto one = [&](float past, float pastTarget, float target) {
        const float v = (target - pastTarget) / t;
        const float f = past - pastTarget + v;
        return target - v + f * e;
    };
    return {one(pastPosition.x, pastTargetPosition.x, targetPosition.x),
            one(pastPosition.y, pastTargetPosition.y, targetPosition.y),
            one(pastPosition.z, pastTargetPosition.z, targetPosition.z)};
}

void GameManager::PlayerMove() {
    if (!SpawnStartPlatformsDONE || stopAnimFromChallenge || challengeEnded_ || isGameOver ||
        !playerParent)
        return;
    if (RoadIsFinite()) {
        ++bounceCount;
        if (bounceCount == GlobalVariable::GetNumberOfPlatformRaceMode() + 1) {
            StopAllTweens();
            rt::Time::SetTimeScale(0);
            const bool first = !GlobalVariable::isRaceMode() || RaceEndings::PlayerIsFirst();
            if (first && CheckIfPlayerIsGrounded()) {
                if (RunView::menu) RunView::menu->SetRaceText("YOU WIN");
                RaceEndings::SetRaceText("YOU WIN");
                SuccessRace();
            } else if (!first) {
                // A bot got there first: no reward, no fall, the run ends a second later.
                if (RunView::menu) RunView::menu->SetRaceText("YOU LOSE");
                RaceEndings::SetRaceText("YOU LOSE");
                pendingEnding_ = RunEnding::RaceLost;
                rt::DelayedCall(
                    1.0f, [this] { GameOver(false); }, this)
                    .SetRealClock();
            } else if (RunView::menu) {
                // Beside the flag platform: the landing test has started the fall sequence,
                // which ends the run (or continues it on the flag platform).
                RunView::menu->SetRaceText("YOU LOSE");
            }
            return;
        }
    }

    // A fall found here freezes the clock; the jump below is still prepared and waits, so that
    // a continue resumes it onto the platform after the missed one.
    CheckCollision();
    CheckIfPlayerIsGrounded();
    // This touchdown met or broke the challenge's rule: that ending has the ball now.
    if (challengeEnded_) return;
    AnimShadow();
    if (RaceField::instance) RaceField::instance->UpdateRanking();

    if (GlobalVariable::listPlatform.empty()) return;  // nothing ahead (cannot happen on a road)
    _plt = lastRemovedPlatform = GlobalVariable::listPlatform.front();
    GlobalVariable::listPlatform.pop_front();
    const rt::Vec3 target = _plt->transform()->position();
    currentPosY = target.y;
    currentPlatformPositionX = target.x;
    posZTarget += kPlatformSpacing;
    JumpToTarget();
}

void GameManager::JumpToTarget() {
    if (!playerParent) return;
    const rt::Vec3 body = playerParent->position();
    _posMoveY = currentPosY + kJumpHeight;
    _diff = _posMoveY - body.y;
    if (_diff < 0) _posMoveY = body.y + kJumpHeight;

    const float d = GlobalVariable::isFeverMode ? GlobalVariable::maxSpeedBounceInSeconds()
                                                : GlobalVariable::currentSpeedBounceInSeconds;
    _time = d;
    if (playerShadow) {
        rt::Vec3 s = playerShadow->position();
        playerShadow->SetPosition({s.x, currentPosY - kShadowDepth, s.z});
    }
    if (playerSphere) {
        rt::Vec3 s = playerSphere->position();
        playerSphere->SetPosition({s.x, body.y, body.z});
    }

    rt::DOMoveY(playerParent, _posMoveY, d).SetEase(rt::Ease::OutCubic).OnComplete([this] {
        PlayerFall();
    });

    CheckCollision();
    rt::DOMoveZ(playerParent, posZTarget, 2 * d).SetEase(rt::Ease::Linear).OnUpdate([this] {
        CheckCollision();
        const rt::Vec3 b = playerParent->position();
        if (playerSphere) playerSphere->SetPosition({playerSphere->position().x, b.y, b.z});
        ListenerManager::onPlayerMove->Invoke(b);
        ListenerManager::doUpdateSmoothCamera->Invoke();
    });

    // One climb at a time: a resumed jump replaces the paused one's.
    cameraFollowY_.Kill();
    if (RunCamera* cam = RunView::camera)
        if (rt::Transform* ct = cam->cameraTransform())
            cameraFollowY_ = rt::DOMoveY(ct, cam->y() + currentPosY,
                                         GlobalVariable::speedCameraMoveFollowPlayerY *
                                             GlobalVariable::currentSpeedBounceInSeconds)
                                 .SetEase(rt::Ease::Linear);
}

void GameManager::PlayerFall() {
    if (isGameOver) return;
    if (RaceField::instance) RaceField::instance->UpdateRanking();
    CheckCollision();
    // Checked again because the touch test above may have ended the run.
    if (isGameOver) return;
    const float d = GlobalVariable::isFeverMode ? GlobalVariable::maxSpeedBounceInSeconds()
                                                : GlobalVariable::currentSpeedBounceInSeconds;
    _time = d;
    rt::DOMoveY(playerParent, currentPosY, d).SetEase(rt::Ease::InCubic).OnComplete([this] {
        // Listeners hear of the bounce before the landing is judged. stopAnimFromChallenge is read
        // after them, so a listener that sets it stops the cycle here.
        ListenerManager::onPlayerBounce->Invoke();
        if (GlobalVariable::isFeverMode)
            if (auto* h = rt::Services::Get().haptics) h->Play(rt::HapticKind::HeavyImpact);
        if (!stopAnimFromChallenge) PlayerMove();
    });
}

void GameManager::AnimShadow() {
    if (isGameOver || !playerShadow) return;
    const float d = GlobalVariable::currentSpeedBounceInSeconds;
    rt::DOScale(playerShadow, 0.0f, d).SetEase(rt::Ease::OutExpo).OnComplete([this, d] {
        rt::DOScale(playerShadow, GlobalVariable::shadowLocalScale, d).SetEase(rt::Ease::InExpo);
    });
}
