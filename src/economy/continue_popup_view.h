#pragma once
// Shows the continue offer's state on the popup's widgets and turns the popup's button
// clicks into the offer's choices. It runs after every frame's update, on whatever clock
// (play is frozen while the popup is up), and writes a widget only when its value changed.
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
class ContinueManager;

class ContinuePopupView : public rt::Component {
  public:
    RT_COMPONENT(ContinuePopupView)
    rt::Ref<ContinueManager> offer;
    rt::Ref<rt::CanvasGroup> canvasGroup;
    rt::Ref<rt::CanvasGroup> canvasGroupButtonContinue;
    rt::Ref<rt::RectTransform> buttonShowRewardedVideo;
    rt::Ref<rt::Button> watchButton;
    rt::Ref<rt::Button> noThanksButton;
    rt::Ref<rt::Image> imageFill;
    rt::Ref<rt::Text> countDown;

    // Copies the offer's state onto the widgets now (also done after every frame).
    void Refresh();

  protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void OnWatch();
    void OnNoThanks();
};
