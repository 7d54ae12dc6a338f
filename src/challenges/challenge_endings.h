#pragma once
// The run controller's side of a solved or failed challenge. GameManager::SuccessChallenge and
// GameManager::GameOverChallenge forward here with their own operations; any step left empty
// is skipped. The challenge panel (Challenge::instance) is faded here.
#include <functional>
#include <string>

class ChallengeLabels;

inline constexpr int kChallengeRewardDiamonds = 20;

struct ChallengeEndingSteps {
    ChallengeLabels* labels = nullptr;                  // the menu's rule and progress labels
    std::function<void()> stopRoutinesAndDestroyStuff;  // stop every routine, DODestroyStuff()
    std::function<void()> stopBallMotion;               // stopAnimFromChallenge = true
    std::function<void()> disablePlatformEffects;       // Platform::DisableAllEffects on the pool
    std::function<void()> stopPlatformTweens;           // every pooled platform's tweens
    std::function<void()> stopTouches;
    std::function<void()> hideShadow;
    std::function<void()> stopEveryTween;
    std::function<void()> putSphereOnPlatformBelow;  // ray down from the sphere, as a won race
    std::function<void(std::function<void()> onComplete)> animPlayerSuccess;
    std::function<void(int count, bool withAnimation)> spawnDiamondSuccess;
    std::function<void(std::function<void()> onDone)> shakeCamera;  // 0.25 s on real time
    std::function<void(bool withFallAnimation)> gameOver;
};

// "SUCCESS!!" in the current language.
std::string ChallengeSuccessText();
// "+20 DIAMONDS", or "" when the level was solved before and pays nothing.
std::string ChallengeRewardText(bool isAlreadySolved);

// Freezes play, shows the success, pays the first solve only, hops, then ends the run without
// the fall.
void SuccessChallenge(bool isAlreadySolved, const ChallengeEndingSteps& gm);
// Fades the panel, freezes play, shakes the camera, then ends the run with the fall. No
// continue is ever offered here.
void GameOverChallenge(const ChallengeEndingSteps& gm);
