#pragma once
// The publisher kit's interface (advertisements, game notices, cross-promotion, consent,
// cohorts, rate-us window) and the desktop stand-in, which never touches the network.
#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/world.h"

namespace rt {

class PublisherKit {
  public:
    virtual ~PublisherKit() = default;
    virtual void OnGameStarted() = 0;
    virtual void OnGameFinished(int score) = 0;
    virtual bool IsInterstitialAvailable() = 0;
    virtual void ShowInterstitial(std::function<void()> onComplete) = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    // onComplete(true) when watched to the end, (false) otherwise; called exactly once.
    virtual void ShowRewardedVideo(std::function<void(bool)> onComplete) = 0;
    virtual void ShowCrossPromo() = 0;
    virtual void HideCrossPromo() = 0;
    virtual void RequestGdprApplicability(std::function<void(bool)> callback) = 0;
    virtual void ShowGDPRSettings(std::function<void()> onSettingsClosed) = 0;
    virtual std::optional<std::string> GetPlayerCohort() = 0;
    virtual bool IsRateUsShowing() = 0;

    // The installed kit; null when there is none.
    static inline PublisherKit* current = nullptr;
};

struct StandInKitOptions {
    std::optional<std::string> cohort;  // none: the player is in no cohort
    bool ads = false;                   // interstitials and rewarded videos available
    bool watchVideos = true;            // a rewarded video ends as watched (else skipped)
    bool consentRequired = false;       // the player falls under a consent regime
    double adSeconds = 3.0;             // real seconds an advertisement lasts
    // Interstitial pacing, as publishers set it: none before this many runs have ended in the
    // session, then at most one per this many real seconds.
    int interstitialFreeRuns = 3;
    double interstitialGapSeconds = 60.0;
};

// Reports what its options say. Advertisements play as a timed placeholder on the real clock
// (a window may draw it and offer CloseAdvertisement, which counts as not watched).
class StandInPublisherKit : public PublisherKit, public System {
  public:
    explicit StandInPublisherKit(StandInKitOptions o = {}) : options_(std::move(o)) {}

    void OnGameStarted() override { ++gamesStarted; }
    // Counts the game in the stored game counter too, as publisher kits do.
    void OnGameFinished(int score) override;
    bool IsInterstitialAvailable() override;
    void ShowInterstitial(std::function<void()> onComplete) override;
    bool IsRewardedVideoAvailable() override { return options_.ads && !showing(); }
    void ShowRewardedVideo(std::function<void(bool)> onComplete) override;
    void ShowCrossPromo() override { crossPromoShown = true; }
    void HideCrossPromo() override { crossPromoShown = false; }
    void RequestGdprApplicability(std::function<void(bool)> callback) override {
        if (callback) callback(options_.consentRequired);
    }
    void ShowGDPRSettings(std::function<void()> onSettingsClosed) override {
        if (onSettingsClosed) onSettingsClosed();
    }
    std::optional<std::string> GetPlayerCohort() override { return options_.cohort; }
    bool IsRateUsShowing() override { return false; }

    void Tick(FramePhase phase) override;

    bool showing() const { return bool(interstitialDone_) || bool(videoDone_); }
    // What is on screen: a rewarded video (else an interstitial, when showing).
    bool showingVideo() const { return bool(videoDone_); }
    // Seconds left of the advertisement on screen (0 when none).
    double secondsLeft() const { return showing() ? options_.adSeconds - elapsed_ : 0; }
    // The placeholder's close control: ends the advertisement now (a video is not watched).
    void CloseAdvertisement();

    // Where the kit keeps its count of finished games across sessions.
    static constexpr const char* kGameCountKey = "QuivraKit_GameCount";

    int gamesStarted = 0;
    int gamesFinished = 0;
    int lastScore = 0;
    bool crossPromoShown = false;

  private:
    void Finish(bool watched);

    StandInKitOptions options_;
    std::function<void()> interstitialDone_;
    std::function<void(bool)> videoDone_;
    double elapsed_ = 0;
    double lastInterstitialAt_ = -1;  // real time of the last one shown; -1: none yet
};

}  // namespace rt
