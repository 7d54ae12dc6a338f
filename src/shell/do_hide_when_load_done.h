#pragma once
// The full-screen cover that hides every scene switch: black until the game scene is first
// shown, then white (black at night) fades on the scene events, blocking gameplay touches
// until each fade-out ends.
#include "platform/math/vec.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

class DoHideWhenLoadDone : public rt::Component {
  public:
    RT_COMPONENT(DoHideWhenLoadDone)
    DoHideWhenLoadDone() = default;
    DoHideWhenLoadDone(const DoHideWhenLoadDone& o)
        : rt::Component(o), canvas(o.canvas), image(o.image), title(o.title) {}

    static constexpr float fadeDuration = 0.5f;
    static constexpr float firstFadeDelay = 1.0f;
    static constexpr float firstFadeDuration = 1.0f;
    static constexpr float holdBeforeFadeOut = 1.2f;

    rt::Ref<rt::SceneObject> canvas;
    // What shows the cover: a full-screen image in its colour, and the game's name on the
    // first cover, while the pools fill (a black screen for two seconds reads as a hang).
    rt::Ref<rt::Image> image;
    rt::Ref<rt::Text> title;
    // The cover image's colour, alpha included (the interface image reads it).
    rt::Color c = rt::Color::Black();

    void OnSceneLoading();
    void OnSceneLoaded();
    void DOFadeOut();

    bool listening() const { return listening_; }

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    rt::Routine FirstStart();
    rt::Routine FadeIn();
    rt::Routine CompleteFadeIn();
    rt::Routine FadeOut();
    void Play(rt::Routine r);
    void SetCanvasActive(bool on);
    static rt::Color SceneColor();
    static void SetCanContinueAfterFade(bool value);

    rt::RoutineHandle fade_;
    bool listening_ = false;
    bool firstCover_ = true;
};
