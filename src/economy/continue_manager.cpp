#include "economy/continue_manager.h"

#include "core/debug.h"
#include "platform/runtime/object.h"
#include "platform/services/log.h"
#include "platform/tween/shortcuts.h"
#include "publisher/quivra_kit.h"

namespace {
bool Cohort(bool Debug::*flag) {
    // Without a Debug instance each flag counts as off, so Show refuses.
    return Debug::instance && Debug::instance->*flag;
}
bool DelayedButton() {
    return Cohort(&Debug::COUNTDOWN_5_CONTINUE_DELAY_2);
}
}  // namespace

void ContinueManager::Awake() {
    instance = this;
    canvasGroup = {0, false, false};
    raycastersEnabled = false;
}

void ContinueManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ContinueManager::Answer_(bool value) {
    if (!success_) return;
    // Moved out and cleared before the call, so a callback that opens the popup again does not
    // have its new callback wiped.
    Answer cb = std::move(success_);
    success_ = nullptr;
    cb(value);
}

void ContinueManager::Show(Answer success) {
    // The popup needs at least one of the two test flags; otherwise the caller gets its refusal
    // before Show returns.
    if (!Cohort(&Debug::AB_TEST_CONTROLL) && !DelayedButton()) {
        success(false);
        return;
    }
    // The kit's wrapper already turns an error into "not available".
    if (!QuivraKit::IsRewardedVideoAvailable()) {
        success(false);
        return;
    }
    success_ = std::move(success);
    if (QuivraKit::IsRewardedVideoAvailable()) {
        Display(true);
        return;
    }
    ResetTweeners();
    canvasGroup = {0, false, false};
    Answer_(false);
}

void ContinueManager::ApplyContinueButtonRule() {
    // In the delayed variant the button starts unseen and dead, and Tick brings it back at label
    // 4, 1.5 seconds after Display.
    if (DelayedButton())
        canvasGroupButtonContinue = {0, canvasGroupButtonContinue.blocksRaycasts, false};
    else
        canvasGroupButtonContinue = {1, canvasGroupButtonContinue.blocksRaycasts, true};
}

void ContinueManager::ResetTweeners() {
    rt::DOKill(&canvasGroup.alpha);
    rt::DOKill(&buttonShowRewardedVideoScale);
    rt::DOKill(&imageFill);
    tweenCountdownText.Kill();
    tweenFill_ = {};
    imageFill = 0;
    countDown = "5";
    buttonShowRewardedVideoScale = {0.9f, 0.9f, 1};
    ApplyContinueButtonRule();
}

void ContinueManager::Display(bool) {
    ResetTweeners();
    raycastersEnabled = true;
    ApplyContinueButtonRule();
    imageFill = 0;
    countDown = "5";
    canvasGroup.blocksRaycasts = canvasGroup.interactable = true;
    buttonShowRewardedVideoScale = {0.9f, 0.9f, 1};
    rt::DOFloat(this, &canvasGroup.alpha, 1, 0.2f).SetRealClock();
    tweenCountdownText = rt::DelayedCall(
                             0.5f, [this] { Tick(5); }, this)
                             .SetRealClock();
}

void ContinueManager::Pulse() {
    // Two yoyo loops go from 0.9 up to 1 and back, leaving the scale ready for the next pulse.
    rt::DOVector(this, &buttonShowRewardedVideoScale, {1, 1, 1}, scaleBounceDuration)
        .SetLoops(2, rt::LoopType::Yoyo)
        .SetRealClock();
}

// label 5 is the first pulse at 0.5 s; 4 to 0 follow a second apart; then the popup closes.
void ContinueManager::Tick(int label) {
    if (label == 5) {
        Pulse();
        tweenFill_ = rt::DOFloat(this, &imageFill, 1, 5).SetEase(rt::Ease::Linear).SetRealClock();
    } else if (label >= 0) {
        Pulse();
        countDown = std::to_string(label);
        if (label == 4 && DelayedButton())
            canvasGroupButtonContinue = {1, canvasGroupButtonContinue.blocksRaycasts, true};
        if (label == 0) imageFill = 1;
    } else {
        canvasGroup.blocksRaycasts = canvasGroup.interactable = false;
        rt::DOFloat(this, &canvasGroup.alpha, 0, 0.2f).SetRealClock().OnComplete([this] {
            OnClickedClose();
        });
        return;
    }
    tweenCountdownText = rt::DelayedCall(
                             1.0f, [this, label] { Tick(label - 1); }, this)
                             .SetRealClock();
}

void ContinueManager::OnClickedShowRewardedVideo() {
    // A second press while the video plays would be refused by the kit, and that refusal
    // must not stand for the first video's outcome. A popup already closing takes no press.
    if (videoPending_ || !answerOwed() || !canvasGroup.interactable) return;
    rt::log::Info("OnClickedShowRewardedVideo");
    videoPending_ = true;
    // The countdown waits for the video: a player who watches it to the end gets the continue
    // even when the video outlasts the seconds that were left.
    tweenCountdownText.Pause();
    tweenFill_.Pause();
    rt::Ref<ContinueManager> self(this);
    QuivraKit::ShowRewardedVideo([self](bool watched) {
        if (ContinueManager* c = self.get()) {
            c->videoPending_ = false;
            c->OnSuccess(watched);
        }
    });
}

void ContinueManager::OnSuccess(bool isSuccess) {
    canvasGroup = {0, false, false};
    raycastersEnabled = false;
    rt::DOKill(&canvasGroup.alpha);
    rt::DOKill(&buttonShowRewardedVideoScale);
    tweenCountdownText.Kill();
    rt::DOKill(&countDown);
    rt::DOKill(&imageFill);
    // Must come before OnClickedClose, whose fade ends in Answer_(false); by then the callback is
    // used up and that call does nothing.
    Answer_(isSuccess);
    OnClickedClose();
}

void ContinueManager::OnClickedClose() {
    rt::log::Info("OnClickedClose");
    raycastersEnabled = false;
    canvasGroup.blocksRaycasts = canvasGroup.interactable = false;
    rt::DOKill(&canvasGroup.alpha);
    rt::DOFloat(this, &canvasGroup.alpha, 0, 0.2f).SetRealClock().OnComplete([this] {
        // For a plain close or a run-out countdown this is the actual answer, given once the 0.2 s
        // fade is done.
        Answer_(false);
        rt::DOKill(&buttonShowRewardedVideoScale);
        tweenCountdownText.Kill();
        rt::DOKill(&imageFill);
    });
}
