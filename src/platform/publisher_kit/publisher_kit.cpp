#include "platform/publisher_kit/publisher_kit.h"

namespace rt {

void StandInPublisherKit::ShowInterstitial(std::function<void()> onComplete) {
    if (!options_.ads || showing()) {
        if (onComplete) onComplete();  // nothing to show: the caller goes on at once
        return;
    }
    elapsed_ = 0;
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
    interstitialDone_ = nullptr;
    videoDone_ = nullptr;
    elapsed_ = 0;
    if (inter) inter();
    if (video) video(watched);
}

}  // namespace rt
