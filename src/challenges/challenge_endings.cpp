/*
 * Plays out the two ends of a challenge by running the caller's steps in a fixed order. Both paths
 * hide the panel, stop the tweens and set the time scale to 0, then hand a completion callback to
 * an animation. That callback puts the scale back to 1 before it calls gameOver, with false after
 * a success and true after a failure.
 */
#include "challenges/challenge_endings.h"

#include <utility>

#include "challenges/challenge.h"
#include "challenges/challenge_labels.h"
#include "challenges/challenge_level.h"
#include "platform/runtime/time.h"

namespace {

// Calling an empty std::function throws std::bad_function_call, so this test is what lets a step
// be left unset.
template <class F, class... A>
void Run(const F& f, A&&... a) {
    if (f) f(std::forward<A>(a)...);
}

void HideChallengePanel() {
    if (Challenge::instance) Challenge::instance->SetPanelAlpha(0);
}

void Freeze(const ChallengeEndingSteps& gm) {
    Run(gm.stopEveryTween);
    rt::Time::SetTimeScale(0);
}

}  // namespace

std::string ChallengeSuccessText() {
    return ChallengeTerm("SUCCESS") + "!!";
}

std::string ChallengeRewardText(bool isAlreadySolved) {
    if (isAlreadySolved) return "";
    return "+" + std::to_string(kChallengeRewardDiamonds) + " " + ChallengeTerm("DIAMONDS");
}

void SuccessChallenge(bool isAlreadySolved, const ChallengeEndingSteps& gm) {
    rt::Time::SetTimeScale(1);
    Run(gm.stopRoutinesAndDestroyStuff);
    Run(gm.stopBallMotion);
    HideChallengePanel();
    Run(gm.disablePlatformEffects);
    if (gm.labels) {
        gm.labels->SetChallengeType(ChallengeSuccessText());
        gm.labels->SetChallengeTarget(ChallengeRewardText(isAlreadySolved));
    }
    Freeze(gm);
    Run(gm.putSphereOnPlatformBelow);
    // Copied so that done stays valid if the animation calls it after gm is gone.
    auto gameOver = gm.gameOver;
    auto done = [gameOver] {
        rt::Time::SetTimeScale(1);
        if (gameOver) gameOver(false);
    };
    if (gm.animPlayerSuccess)
        gm.animPlayerSuccess(done);
    else
        done();
    // With no animation step, gameOver has already run when the diamonds spawn.
    if (!isAlreadySolved) Run(gm.spawnDiamondSuccess, kChallengeRewardDiamonds, true);
}

void GameOverChallenge(const ChallengeEndingSteps& gm) {
    HideChallengePanel();
    Run(gm.stopPlatformTweens);
    Run(gm.stopTouches);
    Run(gm.hideShadow);
    Freeze(gm);
    auto gameOver = gm.gameOver;
    auto done = [gameOver] {
        rt::Time::SetTimeScale(1);
        if (gameOver) gameOver(true);
    };
    if (gm.shakeCamera)
        gm.shakeCamera(done);
    else
        done();
}
