#pragma once
// The title screen's upgrade button: the next level's price, the level reached, and an arrow
// with a badge while the player can afford the next level. A press buys it. Once every
// decoration is bought the button leaves the menu for good.
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

class ButtonUpgrade : public rt::Component {
  public:
    RT_COMPONENT(ButtonUpgrade)

    static constexpr float kArrowY = 104.2053f;
    static constexpr float kArrowBob = 20;
    static constexpr float kArrowBobDuration = 0.5f;
    static constexpr float kRefreshDelay = 1;

    rt::Ref<rt::RectTransform> notifArrow;
    rt::Ref<rt::RectTransform> notifBadge;
    rt::Ref<rt::Text> price_TM;
    rt::Ref<rt::Text> level_TM;

    void Refresh();
    void OnClicked();
    void OnDiamond(int, bool) { Refresh(); }
    void OnUpdateWorldBuilderDone(int) { Refresh(); }

    void OnCloned(const rt::CloneMap& m) override {
        m.Remap(notifArrow);
        m.Remap(notifBadge);
        m.Remap(price_TM);
        m.Remap(level_TM);
    }

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    rt::Routine SubscribeNextFrame();
    void OnTapped();
    bool subscribed_ = false;
    float arrowY_ = kArrowY;  // the bobbing arrow's height
};
