#pragma once
// The game's calls into the publisher kit. Every call is guarded: whatever the kit throws is
// dropped and the caller takes its "not available" or "failed" path.
#include <functional>
#include <optional>
#include <string>

class QuivraKit {
  public:
    static void OnGameStarted();
    static void OnGameFinished(int score);
    static bool IsInterstitialAvailable();
    // onComplete runs once the advertisement is closed, or at once when none can be shown.
    static void ShowInterstitial(std::function<void()> onComplete);
    static bool IsRewardedVideoAvailable();
    // onComplete(watched) runs exactly once.
    static void ShowRewardedVideo(std::function<void(bool)> onComplete);
    static void ShowCrossPromo();
    static void HideCrossPromo();
    static void RequestGdprApplicability(std::function<void(bool)> callback);
    static void ShowGDPRSettings(std::function<void()> onSettingsClosed);
};

class QuivraAbTest {
  public:
    // The cohort name, or none when the player is in no cohort.
    static std::optional<std::string> GetPlayerCohort();
};

class RateUsManager {
  public:
    static bool isShowing();
};
