// The end of a level: the ball hops on the flag platform, 20 diamonds are paid one by one and
// the stored level goes up before the scene reloads into the next (longer) road.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "challenges/challenge.h"
#include "challenges/challenge_endings.h"
#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "core/util.h"
#include "gameplay/game_manager.h"
#include "gameplay/road_content.h"
#include "gameplay/run_view.h"
#include "level/platform.h"
#include "level/pool_manager.h"
#include "level/pool_manager_elements.h"
#include "platform/physics/physics.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/time.h"
#include "platform/services/haptics.h"
#include "platform/services/services.h"
#include "platform/services/translation.h"
#include "platform/tween/shortcuts.h"
#include "shell/sound_manager.h"
#include "shell/tb_localization_manager.h"

namespace {
// Falls back to the term itself when no translation service is registered, so the panel still
// reads "DIAMONDS".
std::string Tr(const char* term) {
    rt::Translation* t = rt::Services::Get().translation;
    return t ? t->Translate(term) : std::string(term);
}
void SetShadowVisible(rt::Transform* shadow, bool on) {
    if (shadow) shadow->owner()->SetActive(on);
}
}  // namespace

void GameManager::SuccessRace() {
    rt::Time::SetTimeScale(1);
    StopOwnRoutines();
    Saved::GameOverRaceCount.Set(0);
    Prefs::Save();
    stopAnimFromChallenge = true;
    RunMenu* menu = RunView::menu;
    if (menu) menu->SetChallengePanelAlpha(0);
    RoadContent& content = road();
    if (PoolManager* pm = PoolManager::instance)
        for (Platform* p : pm->platforms)
            if (p) content.DisableAllEffects(p);
    if (menu) {
        menu->SetChallengeType(Tr("SUCCESS") + "!!");
        menu->SetChallengeTarget("+20 " + Tr("DIAMONDS"));
    }
    StopAllTweens();
    rt::Time::SetTimeScale(0);

    PutSphereOnPlatformBelow();
    const bool endless = !GlobalVariable::isRaceMode();
    if (endless && menu)
        menu->SetPointText(
            "\n" + TBLocalizationManager::TranslateNumber("LEVEL_X_PASSED", "LEVEL {[XXX]} PASSED",
                                                          GlobalVariable::ENDLESS_LEVEL()));

    pendingEnding_ = endless ? RunEnding::LevelPassed : RunEnding::RaceWon;
    AnimPlayerSuccess(
        [] {
            if (RunView::menu) RunView::menu->SetRaceText("YOU WIN");
        },
        [this] {
            rt::Time::SetTimeScale(1);
            ListenerManager::onGameOver->Invoke();
            GameOver(false);
        });
    // The reward and the next level are kept in one save: a crash keeps both or neither.
    Prefs::Batch commit;
    SpawnDiamondSuccess(20, true);
    if (endless)
        GlobalVariable::SetLevelEndlessWithoutNotif(GlobalVariable::ENDLESS_LEVEL() + 1);
    else
        GlobalVariable::RACE_LEVEL(GlobalVariable::RACE_LEVEL() + 1);
}

// Looks up to 256 units below the sphere for a collider whose parent carries a Platform. With no
// such hit the sphere stays where it is. Only the sphere moves, not playerParent.
void GameManager::PutSphereOnPlatformBelow() {
    if (!playerSphere) return;
    rt::RaycastHit h;
    if (rt::Physics::Raycast(playerSphere->position(), playerSphere->TransformDirection({0, -1, 0}),
                             h, 256.0f) &&
        h.object->parent())
        if (Platform* p = h.object->parent()->GetComponent<Platform>())
            playerSphere->SetPosition(p->transform()->position());
}

void GameManager::SuccessChallenge(bool isAlreadySolved) {
    if (isGameOver || challengeEnded_) return;
    challengeEnded_ = true;
    pendingEnding_ = RunEnding::ChallengeSolved;
    ChallengeEndingSteps s;
    s.labels = Challenge::instance ? &Challenge::instance->Labels() : nullptr;
    s.stopRoutinesAndDestroyStuff = [this] {
        StopOwnRoutines();
        DODestroyStuff();
    };
    s.stopBallMotion = [this] { stopAnimFromChallenge = true; };
    s.disablePlatformEffects = [this] {
        RoadContent& content = road();
        if (PoolManager* pm = PoolManager::instance)
            for (Platform* p : pm->platforms)
                if (p) content.DisableAllEffects(p);
    };
    s.stopEveryTween = [this] { StopAllTweens(); };
    s.putSphereOnPlatformBelow = [this] { PutSphereOnPlatformBelow(); };
    s.animPlayerSuccess = [this](std::function<void()> onComplete) {
        AnimPlayerSuccess({}, [onComplete = std::move(onComplete)] { onComplete(); });
    };
    s.spawnDiamondSuccess = [this](int count, bool withAnimation) {
        // Solved and paid in one save, so a crash can neither pay it twice nor lose it.
        Prefs::Batch commit;
        if (Challenge* c = Challenge::instance)
            if (auto level = c->currentChallengeLevel()) level->SetIsSolved();
        SpawnDiamondSuccess(count, withAnimation);
    };
    s.gameOver = [this](bool withFall) { GameOver(withFall); };
    ::SuccessChallenge(isAlreadySolved, s);
}

// Shares challengeEnded_ with SuccessChallenge, so whichever ending comes first keeps the run and
// a later call cannot overwrite pendingEnding_.
void GameManager::GameOverChallenge() {
    if (isGameOver || challengeEnded_) return;
    challengeEnded_ = true;
    pendingEnding_ = RunEnding::ChallengeFailed;
    ChallengeEndingSteps s;
    s.stopPlatformTweens = [] {
        if (PoolManager* pm = PoolManager::instance)
            for (Platform* p : pm->platforms)
                if (p) rt::DOKill(p->transform());
    };
    s.stopTouches = [this] { UnsubscribeTouch(); };
    s.hideShadow = [this] { SetShadowVisible(playerShadow, false); };
    s.stopEveryTween = [this] { StopAllTweens(); };
    s.shakeCamera = [this](std::function<void()> onDone) {
        ShakeCamera([onDone = std::move(onDone)] { onDone(); });
    };
    s.gameOver = [this](bool withFall) { GameOver(withFall); };
    ::GameOverChallenge(s);
}

void GameManager::AnimPlayerSuccess(rt::InlineCallback<void()> onUpdate,
                                    rt::InlineCallback<void()> onComplete) {
    if (!playerParent) return;
    SetShadowVisible(playerShadow, false);
    const float top = (playerSphere ? playerSphere->position().y : playerParent->position().y) + 3;
    // The two callbacks live in members so the tween's own captures stay small.
    successUpdate_ = std::move(onUpdate);
    successComplete_ = std::move(onComplete);
    rt::DOMoveY(playerParent, top, 0.3f)
        .SetEase(rt::Ease::OutCubic)
        .SetLoops(12, rt::LoopType::Yoyo)
        .SetRealClock()
        .OnUpdate([this] {
            if (playerSphere) playerSphere->SetPosition(playerParent->position());
            if (successUpdate_) successUpdate_();
        })
        .OnComplete([this] {
            SetShadowVisible(playerShadow, true);
            if (successComplete_) {
                auto done = std::move(successComplete_);
                done();
            }
        });
}

void GameManager::SpawnDiamondSuccess(int count, bool withAnimation) {
    if (count <= 0) return;
    const int balance = Util::EarnDiamonds(count);
    if (withAnimation) {
        ShowDiamondSuccess(count);
        return;
    }
    ListenerManager::onDiamiond->Invoke(balance, true);
    if (RunMenu* m = RunView::menu) m->SetDiamondText(balance - diamondsNotShown_);
}

void GameManager::ShowDiamondSuccess(int count) {
    if (count <= 0) return;
    // However large the gift, the show takes the same few seconds and pooled particles.
    const int flying = std::min(count, kMaxFlyingDiamonds);
    diamondsNotShown_ = SaturatingAdd(diamondsNotShown_, count);
    if (RunMenu* m = RunView::menu) m->SetDiamondText(Util::GetDiamond() - diamondsNotShown_);
    const float step = (20.0f / float(flying)) * 0.15f;
    for (int i = 0; i < flying; ++i) {
        // Shares differ by at most one and add up to count exactly.
        const int share = int(int64_t(count) * (i + 1) / flying - int64_t(count) * i / flying);
        rt::DelayedCall(
            step * float(i), [this, share] { ShowFlyingDiamond(share); }, this)
            .SetRealClock();
    }
}

void GameManager::ShowFlyingDiamond(int share) {
    if (PoolManager* pm = PoolManager::instance)
        if (auto* fx = pm->GetDiamondParticle()) {
            const rt::Vec3 s = playerSphere ? playerSphere->position() : rt::Vec3{};
            const float dx = Util::GetRandomNumber(-2.0f, -1.0f, 1.0f, 2.0f);
            const float dy = Util::GetRandomNumber(-2.0f, -1.0f, 1.0f, 2.0f);
            fx->transform()->SetPosition(s + rt::Vec3{dx, dy, 0});
            fx->gameObject()->SetActive(true);
            fx->particle.Play();
        }
    if (auto* h = rt::Services::Get().haptics) h->Play(rt::HapticKind::Success);
    // Paid diamonds do not raise onAdd1Diamond (that would pay them again): the sound is asked
    // for here, one per diamond shown.
    if (SoundManager* sound = SoundManager::instance) sound->OnAdd1Diamond();
    diamondsNotShown_ = std::max(0, diamondsNotShown_ - share);
    const int shown = Util::GetDiamond() - diamondsNotShown_;
    ListenerManager::onDiamiond->Invoke(shown, true);
    if (RunMenu* m = RunView::menu) m->SetDiamondText(shown);
}
