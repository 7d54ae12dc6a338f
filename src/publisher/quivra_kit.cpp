/*
 * Forwards the game's calls to the current publisher kit, looked up anew for each call, and
 * shields the game from a kit that is absent or throws. Queries start from a negative answer that
 * stays if the kit gives none. Calls that report back through Once share a flag between the kit's
 * copy of the callback and the fallback here, so the game hears one answer even when the kit both
 * answers and fails.
 */
#include "publisher/quivra_kit.h"

#include <memory>

#include "platform/publisher_kit/publisher_kit.h"
#include "platform/services/log.h"

namespace {
rt::PublisherKit* Kit() {
    return rt::PublisherKit::current;
}

// Returns false only when f threw, not when the kit answered no; callers use that to decide
// whether to run the fallback.
template <class F>
bool Guarded(const char* what, F&& f) {
    try {
        f();
        return true;
    } catch (...) {
        rt::log::Warning(std::string("publisher kit: ") + what + " failed");
        return false;
    }
}

// Wraps a callback so that it runs at most once, whatever the kit does.
template <class... A>
std::function<void(A...)> Once(std::function<void(A...)> cb, std::shared_ptr<bool> done) {
    // Copying a std::function copies its captures, so the flag is held by shared pointer: a call
    // through one copy silences the others. It is set before cb runs, so a callback that leads
    // back here is dropped too.
    return [cb = std::move(cb), done](A... a) {
        if (*done) return;
        *done = true;
        if (cb) cb(a...);
    };
}
}  // namespace

void QuivraKit::OnGameStarted() {
    if (auto* k = Kit()) Guarded("OnGameStarted", [&] { k->OnGameStarted(); });
}

void QuivraKit::OnGameFinished(int score) {
    if (auto* k = Kit()) Guarded("OnGameFinished", [&] { k->OnGameFinished(score); });
}

bool QuivraKit::IsInterstitialAvailable() {
    bool ok = false;
    if (auto* k = Kit())
        Guarded("IsInterstitialAvailable", [&] { ok = k->IsInterstitialAvailable(); });
    return ok;
}

void QuivraKit::ShowInterstitial(std::function<void()> onComplete) {
    auto done = std::make_shared<bool>(false);
    auto once = Once<>(std::move(onComplete), done);
    auto* k = Kit();
    // Runs the callback at once if there is no kit or it threw. If the kit had already called it
    // before throwing, the flag makes this a no-op.
    if (!k || !Guarded("ShowInterstitial", [&] { k->ShowInterstitial(once); })) once();
}

bool QuivraKit::IsRewardedVideoAvailable() {
    bool ok = false;
    if (auto* k = Kit())
        Guarded("IsRewardedVideoAvailable", [&] { ok = k->IsRewardedVideoAvailable(); });
    return ok;
}

void QuivraKit::ShowRewardedVideo(std::function<void(bool)> onComplete) {
    auto done = std::make_shared<bool>(false);
    auto once = Once<bool>(std::move(onComplete), done);
    auto* k = Kit();
    // The fallback reports the video as not watched, so a failed kit earns no reward.
    if (!k || !Guarded("ShowRewardedVideo", [&] { k->ShowRewardedVideo(once); })) once(false);
}

void QuivraKit::ShowCrossPromo() {
    if (auto* k = Kit()) Guarded("ShowCrossPromo", [&] { k->ShowCrossPromo(); });
}

void QuivraKit::HideCrossPromo() {
    if (auto* k = Kit()) Guarded("HideCrossPromo", [&] { k->HideCrossPromo(); });
}

void QuivraKit::RequestGdprApplicability(std::function<void(bool)> callback) {
    auto done = std::make_shared<bool>(false);
    auto once = Once<bool>(std::move(callback), done);
    auto* k = Kit();
    if (!k || !Guarded("RequestGdprApplicability", [&] { k->RequestGdprApplicability(once); }))
        once(false);
}

void QuivraKit::ShowGDPRSettings(std::function<void()> onSettingsClosed) {
    if (auto* k = Kit())
        Guarded("ShowGDPRSettings", [&] { k->ShowGDPRSettings(std::move(onSettingsClosed)); });
}

std::optional<std::string> QuivraAbTest::GetPlayerCohort() {
    std::optional<std::string> cohort;
    if (auto* k = Kit()) Guarded("GetPlayerCohort", [&] { cohort = k->GetPlayerCohort(); });
    return cohort;
}

bool RateUsManager::isShowing() {
    bool showing = false;
    if (auto* k = Kit())
        Guarded("RateUsManager.isShowing", [&] { showing = k->IsRateUsShowing(); });
    return showing;
}
