#pragma once
// The gift button of the menu: counts down eight hours of real time, blinks when a gift is
// ready, and opens a panel paying a growing number of diamonds (doubled after a rewarded
// video). The due time survives restarts in "SavedDate". It exists only with
// FORCE_ACTIVATE_DAILY_GIFT; otherwise it removes itself at start.
#include <cstdint>
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace Tobrelle::DailyGift {

class ButtonDailyGift : public rt::Component {
  public:
    RT_COMPONENT(ButtonDailyGift)

    rt::Ref<rt::Text> dailyGiftmainText;
    // The headline's term and its English fallback; the panel shows "+amount " before it.
    std::string headlineTerm = "DAILY_GIFT";
    std::string headlineEnglish = "Daily gift";
    std::string textToAddBefore;
    int dailyGiftAmount = 30;
    int amountProgress = 20;
    rt::Ref<rt::Image> image;
    rt::Ref<rt::Text> txt_timer;
    rt::Ref<rt::SceneObject> RewardButton;
    bool canClick = false;
    rt::Ref<rt::CanvasGroup> panelDailyRewarded;
    int64_t RemaningTime = 0;  // seconds
    int64_t SavedTime = 0;     // seconds since the Unix epoch
    int64_t CurrentTime = 0;

    static constexpr int64_t totalTime = 480 * 60;  // seconds between two gifts

    int realAmount() const;
    // first + collected x progress, held to the int range.
    static int GiftAmount(int first, int progress, int collected);

    void OnClickedOpenPanelReward();
    void OnClickedGetRewardWithoutRewardedVideo();
    void OnClickedGetRewardWithRewardedVideo();
    void OnCompleteRewardedVideo(bool success);

    // "h:m:s" of a remaining time, each part without leading zeros.
    static std::string CountdownText(int64_t seconds);
    // The due time stored in "SavedDate". A text that cannot be read, or a time further away
    // than one full wait (a clock set back), is rewritten as due at `now` or eight hours on.
    static int64_t ReadDueTime(int64_t now);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    rt::Routine StartUp();
    rt::Routine CheckTimer();
    void StopCountdown();
    void HidePanel();
    void StartCountdown();
    rt::RoutineHandle countdown_{};
    bool claimable_ = false;  // the panel was opened and its gift not paid yet
};

}  // namespace Tobrelle::DailyGift
