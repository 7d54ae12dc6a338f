#pragma once
// The continue offer: a popup that counts down from 5 while inviting the player to watch a
// rewarded video. It answers its caller exactly once: true when the video was watched to the
// end, false in every other case. Everything runs on the real clock (play is frozen).
//
// The popup's look belongs to the scene; this component only holds the plain state it shows.
#include <string>
#include <vector>

#include "platform/math/vec.h"
#include "platform/runtime/component.h"
#include "platform/tween/inline_callback.h"
#include "platform/tween/tween.h"

class ContinueManager : public rt::Component {
  public:
    RT_COMPONENT(ContinueManager)
    ContinueManager() = default;
    ContinueManager(const ContinueManager& o)
        : rt::Component(o), scaleBounceDuration(o.scaleBounceDuration) {}
    static inline ContinueManager* instance = nullptr;

    // What the popup shows, as plain values.
    struct Group {
        float alpha = 0;
        bool blocksRaycasts = false;
        bool interactable = false;
    };
    Group canvasGroup;                // the popup
    Group canvasGroupButtonContinue;  // the video button's group
    bool raycastersEnabled = false;   // the popup takes touches
    rt::Vec3 buttonShowRewardedVideoScale{0.9f, 0.9f, 1};
    float imageFill = 0;
    std::string countDown = "5";
    float scaleBounceDuration = 0.3f;

    using Answer = rt::InlineCallback<void(bool)>;
    void Show(Answer success);
    void OnClickedShowRewardedVideo();
    void OnClickedClose();
    void Display(bool visible);
    void ResetTweeners();
    void OnSuccess(bool isSuccess);

    bool answerOwed() const { return bool(success_); }
    bool shown() const { return raycastersEnabled; }
    // A video was asked for and the kit has not answered yet.
    bool videoPending() const { return videoPending_; }

  protected:
    void Awake() override;
    void OnDisable() override { ResetTweeners(); }
    void OnDestroy() override;

  private:
    void ApplyContinueButtonRule();
    void Pulse();
    void Tick(int label);  // one countdown step
    void Answer_(bool value);

    Answer success_;
    rt::Tween tweenCountdownText;
    rt::Tween tweenFill_;
    bool videoPending_ = false;
};
