#include "publisher/canvas_group_rewarded_video_available.h"

#include "core/quivra_helper.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "publisher/quivra_kit.h"

void CanvasGroupRewardedVideoAvailable::OnEnable() {
    if (!canvasGroup) canvasGroup = gameObject()->GetComponent<rt::CanvasGroup>();
    if (!canvasGroup) {
        gameObject()->SetActive(false);
        return;
    }
    watch_ = StartRoutine(Watch());
}

void CanvasGroupRewardedVideoAvailable::OnDisable() {
    StopRoutine(watch_);
}

rt::Routine CanvasGroupRewardedVideoAvailable::Watch() {
    while (!QuivraHelper::instance) co_await rt::NextFrame();
    for (;;) {
        enabledButton = QuivraKit::IsRewardedVideoAvailable();
        canvasGroup->alpha = enabledButton ? 1.0f : 0.5f;
        canvasGroup->blocksTouches = enabledButton;
        canvasGroup->interactable = enabledButton;
        if (enabledButton) co_return;
        co_await rt::NextFrame();
    }
}
