// Falls, the continue and the end of a run, which reloads the game scene for the next one.
#include <algorithm>

#include "challenges/challenge.h"
#include "core/accessibility.h"
#include "core/debug.h"
#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "core/tb_utils.h"
#include "core/util.h"
#include "economy/continue_manager.h"
#include "gameplay/fall_path.h"
#include "gameplay/game_manager.h"
#include "gameplay/road_content.h"
#include "gameplay/run_view.h"
#include "level/platform.h"
#include "level/pool_manager.h"
#include "platform/input/input.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/time.h"
#include "platform/services/haptics.h"
#include "platform/services/services.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_manager.h"
#include "publisher/event_manager.h"
#include "publisher/quivra_kit.h"
#include "race/race_endings.h"
#include "scoring/bonus_manager.h"
#include "scoring/fall_beat.h"
#include "shell/do_hide_when_load_done.h"

namespace {
template <class F>
void Swallow(F&& f) {
    try {
        f();
    } catch (...) {
    }
}
void SetShadowVisible(rt::Transform* shadow, bool on) {
    if (shadow) shadow->owner()->SetActive(on);
}
}  // namespace

void GameManager::StopOwnRoutines() {
    StopAllRoutines();
    startUp_ = {};
}

void GameManager::StopAllTweens() {
    if (auto* tm = rt::TweenManager::Find()) tm->KillAll();
}

void GameManager::ShakeCamera(rt::InlineCallback<void()> onEnd) {
    // The follow-up waits for the shake on the real clock, camera or not.
    if (RunCamera* cam = RunView::camera)
        if (rt::Transform* ct = cam->cameraTransform())
            // Reduced motion keeps the pause, without the shake.
            rt::DOShakePosition(ct, cameraGameOverShakeDuration,
                                Accessibility::ReducedMotion() ? 0.0f : 1.0f, 1000, 90, true)
                .SetRealClock();
    rt::DelayedCall(cameraGameOverShakeDuration, std::move(onEnd), this).SetRealClock();
}

void GameManager::HideStopFreezeShake(rt::InlineCallback<void()> afterShake) {
    SetShadowVisible(playerShadow, false);
    StopAllTweens();
    rt::Time::SetTimeScale(0);
    ShakeCamera(std::move(afterShake));
}

void GameManager::Fall(RunEnding cause) {
    // A touchdown can find two causes (a spike in the air, then nothing below): one fall only.
    if (fallInProgress || isGameOver || challengeEnded_) return;
    pendingEnding_ = cause;
    OnBeginGameOver();
}

void GameManager::SetRainDrops(bool on) {
    if (!Debug::FORCE_POSITIVE_DEATH) return;
    if (on && Accessibility::ReducedMotion()) return;
    if (rt::Component* rain = rainDrops.get()) rain->SetEnabled(on);
}

void GameManager::QuitRun() {
    if (!gameIsStarted || fallInProgress || isGameOver || challengeEnded_) return;
    pendingEnding_ = RunEnding::Quit;
    GameOver(/*withFallAnimation=*/false);
}

void GameManager::OnBeginGameOver() {
    if (isGameOver) return;
    fallInProgress = true;
    StopOwnRoutines();
    rt::Time::SetTimeScale(1);
    SetRainDrops(true);
    ListenerManager::onGameOver->Invoke();
    // No continue in a challenge: its rules hear onGameOver and fail it.
    if (CountingChallenge() || challengeEnded_) {
        GameOverChallenge();  // does nothing once the rules have failed it
        return;
    }
    if (auto* h = rt::Services::Get().haptics) h->Play(rt::HapticKind::Failure);
    if (GlobalVariable::isFeverMode) {
        HideStopFreezeShake([this] { ContinueSuccessLogic(); });
    } else if (alreadyShowContinuePopup) {
        HideStopFreezeShake([this] {
            rt::Time::SetTimeScale(1);
            GameOver(true);
        });
    } else {
        try {
            ShowContinuePopup();
        } catch (...) {
            HideStopFreezeShake([this] {
                rt::Time::SetTimeScale(1);
                GameOver(true);
            });
        }
    }
}

void GameManager::ShowContinuePopup() {
    rt::Time::SetTimeScale(0);
    SetShadowVisible(playerShadow, false);
    ShakeCamera([this] {
        if (GlobalVariable::isRaceMode() || !ContinueManager::instance) {
            GameOver(true);
            return;
        }
        ContinueManager* offer = ContinueManager::instance;
        offer->Show([this](bool ok) { ContinueCallback(ok); });
        // Only an offer still waiting for its answer was shown; one refused at once never was.
        if (ContinueManager::instance == offer && offer->answerOwed())
            alreadyShowContinuePopup = true;
    });
}

void GameManager::ContinueCallback(bool success) {
    if (success) {
        result.continued = true;
        ContinueSuccessLogic();
    } else {
        GameOver(true);
    }
}

void GameManager::EndFeverForContinue() {
    if (!GlobalVariable::isFeverMode) return;
    if (Platform* last = lastSpawnPlatform)
        if (SkinRenderer* r = last->m_renderer_cylinder()) {
            const SkinMaterialPtr material = r->sharedMaterial();
            for (Platform* p : GlobalVariable::listPlatform)
                if (p && p != last && material) p->SetMaterial(material);
        }
    if (BonusManager* bonus = BonusManager::instance) bonus->FeverModeEnd();
}

void GameManager::ContinueSuccessLogic() {
    if (isGameOver || !playerParent) return;
    SetRainDrops(false);
    EndFeverForContinue();
    if (RunMenu* m = RunView::menu) m->ShowTapHint(true);
    if (RunCamera* cam = RunView::camera)
        if (rt::Transform* ct = cam->cameraTransform())
            rt::DOMoveX(ct, currentPlatformPositionX, 0.3f).SetRealClock().OnUpdate([] {
                ListenerManager::doUpdateSmoothCamera->Invoke();
            });
    rt::Time::SetTimeScale(0);

    RoadContent& content = road();
    const rt::Vec3 body = lastRemovedPlatform ? lastRemovedPlatform->transform()->position()
                                              : playerParent->position();
    // The ball waits on that platform. The paused jump's tweens would drag it back over the
    // void: they are dropped, and the tap plays the rest of the jump from where it stands.
    rt::DOKill(playerParent);
    playerParent->SetPosition(body);
    if (playerSphere) playerSphere->SetPosition(body);
    // The discs hear the ball only while it jumps: those it now stands past would stay whole,
    // and huge under the camera, until the tap.
    if (PoolManager* pm = PoolManager::instance)
        for (Platform* p : pm->platforms)
            if (p) p->DoCheckVisibility(body);

    if (PoolManager* pm = PoolManager::instance) {
        for (Platform* p : pm->platforms) {
            if (!p) continue;
            rt::Transform* t = p->transform();
            if (p->gameObject()->activeInHierarchy() && rt::IsTweening(t)) {
                rt::DOKill(t);
                t->SetPosition({body.x, t->position().y, t->position().z});
            }
            content.RemoveSpike(p);
        }
    }

    // Straighten the next platforms toward an anchor up to ten ahead. Near the end of a level
    // fewer than two platforms remain: there is nothing to straighten and no anchor to read.
    _listPlatformRestart.assign(GlobalVariable::listPlatform.begin(),
                                GlobalVariable::listPlatform.end());
    const int ahead = int(_listPlatformRestart.size());
    if (!Debug::FORCE_LEVELS && lastRemovedPlatform) content.RemoveGrowth(lastRemovedPlatform);
    if (ahead >= 2) {
        const int count = std::min(10, ahead - 1);
        const rt::Vec3 anchor = _listPlatformRestart[size_t(count)]->transform()->position();
        const float fromY =
            lastRemovedPlatform ? lastRemovedPlatform->transform()->position().y : body.y;
        for (int i = 0; i < count; ++i) {
            Platform* p = _listPlatformRestart[size_t(i)];
            const float c = 1.0f - float(i) / float(count);
            const float delay = 0.3f + 0.15f * float(i);
            rt::DOMoveX(p->transform(), c * body.x + (1 - c) * anchor.x, 0.5f)
                .SetDelay(delay)
                .SetRealClock();
            rt::DOMoveY(p->transform(), c * fromY + (1 - c) * anchor.y, 0.5f)
                .SetDelay(delay)
                .SetRealClock();
            if (!Debug::FORCE_LEVELS) content.RemoveGrowth(p);
        }
    }

    SetShadowVisible(playerShadow, true);
    auto& in = rt::Input::Get();
    in.onTouchStart.RemoveListener<&GameManager::WaitForTouchForRestart>(this);
    in.onTouchStart.AddListener<&GameManager::WaitForTouchForRestart>(this);
    waitingForRestartTouch = true;
}

void GameManager::WaitForTouchForRestart(const rt::Gesture&) {
    if (BlockTouch || isGameOver || ChallengeScreenOpen()) return;
    rt::Time::SetTimeScale(1);
    if (!Debug::FORCE_LEVELS && !CountingChallenge())
        road().IncreaseScale(playerParent->position());
    road().UpgradeSpeedBounceWithContinue();
    rt::Input::Get().onTouchStart.RemoveListener<&GameManager::WaitForTouchForRestart>(this);
    if (RunMenu* m = RunView::menu) m->ShowTapHint(false);
    waitingForRestartTouch = false;
    fallInProgress = false;
    // The paused jump goes on onto the platform the ball was put back on: its landing is
    // tested and scored at that touchdown, and the cycle goes on from there. The ball already
    // stands at the jump's end (flying back over the void from the missed disc would leave
    // the platform it was shown on), so what is left of the jump is its arc, in place. A
    // lethal touch in the air during fever stopped its jump: the same arc starts it again.
    const int n = GlobalVariable::GetNumberOfPlatformRaceMode();
    if (RoadIsFinite() && bounceCount > n) bounceCount = n;  // put back on the flag platform
    JumpToTarget();
}

void GameManager::FinishRun(RunEnding ending) {
    const bool challenge = ending == RunEnding::ChallengeSolved ||
                           ending == RunEnding::ChallengeFailed || CountingChallenge();
    result.mode = challenge ? "challenge" : GlobalVariable::isRaceMode() ? "race" : "endless";
    // A challenge run names its place on the grid, as --challenge does.
    result.level = challenge && Challenge::instance
                       ? Challenge::instance->currentChallengeLevel()->index
                       : levelAtStart_;
    result.score = GlobalVariable::isRaceMode() ? RaceEndings::RaceScore() : point;
    result.diamondsGained = gameIsStarted ? Util::GetDiamond() - diamondsAtStart_ : 0;
    result.ending = ending;
    result.seconds = gameIsStarted ? rt::Time::realtimeSinceStartup() - startRealTime_ : 0;
    RunResults::onRunEnded.Invoke(result);
}

void GameManager::GameOver(bool withFallAnimation) {
    if (isGameOver) return;
    DODestroyStuff();
    if (RunMenu* m = RunView::menu) m->SetChallengePanelAlpha(0);
    Saved::GAME_OVER_COUNT_PROGRESSION.Add(1);
    _async = Util::ReloadLevel();
    if (_async) _async->allowSceneActivation = false;
    UnsubscribeTouch();
    isGameOver = true;
    fallInProgress = false;
    road().CountPlay();
    rt::Time::SetTimeScale(1);
    Swallow([&] { QuivraKit::OnGameFinished(point); });
    Swallow([&] { EventManager::OnGameOver(point, alreadyShowContinuePopup); });
    const int bestBefore = Util::GetBestScore();
    Util::SetLastScore(GlobalVariable::isRaceMode() ? RaceEndings::RaceScore() : point);
    // The run's diamonds, score and count are kept now, not after the fall and the cover.
    Prefs::Save();
    FinishRun(pendingEnding_);
    StopAllTweens();
    SetShadowVisible(playerShadow, false);

    rt::DelayedCall(
        0.5f,
        [this] {
            bool shown = false;
            try {
                if (QuivraKit::IsInterstitialAvailable()) {
                    QuivraKit::ShowInterstitial([this] { MyInterstitialCompleteCallback(); });
                    shown = true;
                }
            } catch (...) {
                shown = false;
            }
            if (!shown) MyInterstitialCompleteCallback();
        },
        this)
        .SetRealClock();

    if (withFallAnimation) {
        if (!Debug::FORCE_ACTIVATE_GAME_OVER_MENU)
            if (RunMenu* m = RunView::menu) m->OnGameOver();
        const bool lost = pendingEnding_ == RunEnding::Fell || pendingEnding_ == RunEnding::Spike;
        if (lost && !GlobalVariable::isRaceMode() && !CountingChallenge() && !challengeEnded_)
            if (FallBeat* beat = FallBeat::instance) beat->Show(point, bestBefore);
        if (lost && GlobalVariable::isRaceMode() && !CountingChallenge() && !challengeEnded_)
            RaceEndings::ShowFallLoss();
        if (playerParent) {
            DOFallBesideTheDiscs();
        } else {
            animFallCompleted = true;
        }
    } else {
        if (playerSphere) rt::DOScale(playerSphere, 0.0f, 0.1f).SetRealClock();
        if (RunMenu* m = RunView::menu) m->OnGameOver();
        animFallCompleted = true;
    }
}

void GameManager::DOFallBesideTheDiscs() {
    rt::Transform* body = playerParent;
    rt::Transform* sphere = playerSphere;
    const rt::Vec3 start = body->position();
    // Straight down from where it missed, the ball would sink through the rim of the disc it
    // overhangs (or of the disc it stood on, for a spike): it drops just beside them instead.
    float toX = start.x;
    if (PoolManager* pm = PoolManager::instance) {
        fallDiscs_.clear();
        for (Platform* p : pm->platforms) {
            if (!p || !p->gameObject()->activeInHierarchy() || !p->cube) continue;
            const rt::Vec3 c = p->transform()->position();
            fallDiscs_.push_back({c.x, c.z, 0.5f * p->cube->transform().lossyScale().x});
        }
        toX = FallPath::ClearX(start.x, start.z, kBallRadius, fallDiscs_);
    }
    rt::DOScale(body, 0.0f, 0.1f).SetDelay(0.9f).SetRealClock().OnUpdate([body, sphere] {
        if (sphere) sphere->SetLocalScale(body->localScale());
    });
    fallShare_ = 0;
    rt::DOFloat(this, &fallShare_, 1.0f, playerGameOverFallDuration)
        .SetEase(rt::Ease::Linear)
        .SetRealClock()
        .OnUpdate([this, body, sphere, start, toX] {
            const float k = fallShare_;
            const float x = start.x + (toX - start.x) * FallPath::Sideways(k);
            body->SetPosition(
                {x, start.y + FallPath::Height(k, playerGameOverFallDistance), start.z});
            if (sphere) sphere->SetPosition(body->position());
        })
        .OnComplete([this] {
            if (RunMenu* m = RunView::menu) m->SetChallengePanelAlpha(0);
            animFallCompleted = true;
        });
}

void GameManager::MyInterstitialCompleteCallback() {
    if (!reloadWaitStarted_) {
        reloadWaitStarted_ = true;
        StartRoutine(WaitForAnimationFallAndFadeInCompleted());
    }
}

void GameManager::AllowSceneActivation() {
    if (!_async || _async->allowSceneActivation) return;
    _async->allowSceneActivation = true;
    // The new scene takes over at the end of this frame, before the reload wait would resume:
    // what the wait does after the activation is allowed happens here.
    SetRainDrops(false);
    if (PoolManager::instance) PoolManager::instance->Reset();
}

rt::Routine GameManager::WaitForAnimationFallAndFadeInCompleted() {
    if (Debug::FORCE_ACTIVATE_GAME_OVER_MENU) {
        // The panel's restart allows the activation.
        if (_async) _async->allowSceneActivation = false;
        if (RunMenu* m = RunView::menu) m->ShowGameOverMenu();
    } else {
        // The cover rises over the last of the fall, so the next scene is never seen cut in
        // before the cover hides it.
        ListenerManager::onSceneLoading->Invoke();
    }
    const float coverRisen =
        rt::Time::realtimeSinceStartup() +
        (Debug::FORCE_ACTIVATE_GAME_OVER_MENU ? 0.0f : DoHideWhenLoadDone::fadeDuration);
    while (!animFallCompleted && !animFadeInCompleted) {
        if (RunMenu* m = RunView::menu) m->SetChallengePanelAlpha(0);
        co_await rt::NextFrame();
    }
    // A run that ends without the fall (a passed level, a solved challenge, a lost race) has
    // nothing to wait for but the cover: without this the next scene cut in under it.
    while (rt::Time::realtimeSinceStartup() < coverRisen) {
        if (RunMenu* m = RunView::menu) m->SetChallengePanelAlpha(0);
        co_await rt::NextFrame();
    }
    TBUtils::SetFrameRate();
    while (_async && _async->progress < 0.9f) {
        if (RunMenu* m = RunView::menu) m->SetChallengePanelAlpha(0);
        co_await rt::NextFrame();
    }
    ResetUpgradePositions();
    if (!Debug::FORCE_ACTIVATE_GAME_OVER_MENU) {
        if (_async) _async->allowSceneActivation = true;
        Prefs::Save();
        StopAllTweens();
    }
    SetRainDrops(false);
    while (_async && !_async->allowSceneActivation) co_await rt::NextFrame();
    if (PoolManager::instance) PoolManager::instance->Reset();
}
