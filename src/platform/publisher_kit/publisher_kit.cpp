#include "platform/publisher_kit/publisher_kit.h"

#include <algorithm>
#include <climits>

#include "platform/services/services.h"
#include "platform/storage/preference_store.h"

namespace rt {

namespace {
double RealNow() {
    return World::Current() ? World::Current()->clock().realTime : 0.0;
}
}  // namespace

void StandInPublisherKit::OnGameFinished(int score) {
    ++gamesFinished;
    lastScore = score;
    if (PreferenceStore* prefs = Services::Get().prefs) {
        // A damaged count starts again from nothing rather than counting up from below zero.
        const int stored = std::max(0, prefs->GetInt(kGameCountKey, 0));
        prefs->SetInt(kGameCountKey, stored == INT_MAX ? stored : stored + 1);
    }
}

bool StandInPublisherKit::IsInterstitialAvailable() {
    if (!options_.ads || showing() || gamesFinished <= options_.interstitialFreeRuns) return false;
    return lastInterstitialAt_ < 0 ||
           RealNow() - lastInterstitialAt_ >= options_.interstitialGapSeconds - 1e-9;
}

void StandInPublisherKit::ShowInterstitial(std::function<void()> onComplete) {
    if (!IsInterstitialAvailable()) {
        if (onComplete) onComplete();  // nothing to show: the caller goes on at once
        return;
    }
    // The gap runs from the start of an interstitial, not its end.
    lastInterstitialAt_ = RealNow();
    elapsed_ = 0;
    // An empty callback becomes a no-op because showing() tests the stored function; left empty,
    // the advertisement would never count as showing.
    interstitialDone_ = onComplete ? std::move(onComplete) : [] {};
}

void StandInPublisherKit::ShowRewardedVideo(std::function<void(bool)> onComplete) {
    if (!options_.ads || showing()) {
        if (onComplete) onComplete(false);
        return;
    }
    elapsed_ = 0;
    videoDone_ = onComplete ? std::move(onComplete) : [](bool) {};
}

void StandInPublisherKit::Tick(FramePhase phase) {
    if (phase != FramePhase::Update || !showing() || !World::Current()) return;
    elapsed_ += World::Current()->clock().realDelta;
    if (elapsed_ >= options_.adSeconds - 1e-9) Finish(options_.watchVideos);
}

void StandInPublisherKit::CloseAdvertisement() {
    if (showing()) Finish(false);
}

void StandInPublisherKit::Finish(bool watched) {
    // Clear first: the callback may ask for the next advertisement.
    auto inter = std::move(interstitialDone_);
    auto video = std::move(videoDone_);
    // A moved-from std::function has an unspecified value, so both are emptied explicitly to make
    // showing() false.
    interstitialDone_ = nullptr;
    videoDone_ = nullptr;
    elapsed_ = 0;
    if (inter) inter();
    if (video) video(watched);
}

}  // namespace rt
