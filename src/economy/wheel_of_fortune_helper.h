#pragma once
// The wheel-of-fortune screen: fills the wheel's segments with diamond prizes for a
// progression level, the larger prizes the likelier, and marks the top prize in its own
// colours. The progression bar spawns the screen, reads these references and pays the prize.
#include <vector>

#include "platform/math/vec.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/prize_wheel.h"
#include "platform/ui/text.h"

class WheelOfFortuneHelper : public rt::Component {
  public:
    RT_COMPONENT(WheelOfFortuneHelper)

    rt::Ref<rt::SceneObject> wheelOfFortuneCanvas;
    rt::Ref<rt::PrizeWheel> _Game;
    rt::Ref<rt::SceneObject> imageCongratulation;
    rt::Ref<rt::Button> buttonLaunch;
    rt::Ref<rt::Text> textCongratulation;
    rt::Ref<rt::Button> buttonCongratulationClaim;
    rt::Ref<rt::Button> buttonCongratulationClaimX2;
    std::vector<rt::Ref<rt::PrizeWheelSegment>> list_PrizeWheel_Reward;
    std::vector<rt::Ref<rt::Text>> list_PrizeWheel_Reward_text;
    rt::Color backgroundColorNormal = rt::Color::White();
    rt::Color backgroundColorMax = rt::Color::White();
    rt::Color textColorNormal = rt::Color::White();
    rt::Color textColorMax = rt::Color::White();
    // Where each segment's label sits in its segment, out from the centre.
    rt::Vec3 labelPosition{0, -176, 0};

    // The prizes step x 1 ... step x n in a random order, step = level truncated plus 5.
    void Init(float level);
    static int Step(float level) { return int(level) + 5; }
    // The prize of segment index, 0 when there is none.
    float Value(int index) const;

    void OnCloned(const rt::CloneMap& map) override;

  protected:
    void Awake() override;

  private:
    void OnClickedLaunch();
};
