#pragma once
// The scene's camera rig and menu as the run controller sees them (RunView). Each link is a
// component beside the thing it wraps and publishes itself while it lives, so a reload never
// leaves the controller talking to a destroyed camera or menu.
#include "gameplay/run_view.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"

class SmoothCamera2D;
namespace Tobrelle::Menu {
class CanvasMenuManager;
}

class RunCameraLink : public rt::Component, public RunCamera {
  public:
    RT_COMPONENT(RunCameraLink)
    rt::Ref<SmoothCamera2D> rig;

    rt::Transform* cameraTransform() override;
    float y() const override;
    void DOAnimInit(rt::InlineCallback<void()> onUpdate,
                    rt::InlineCallback<void()> onComplete) override;
    float WorldUnitsPerPixel(float depth) const override;

  protected:
    void Awake() override;
    void OnDestroy() override;
};

class RunMenuLink : public rt::Component, public RunMenu {
  public:
    RT_COMPONENT(RunMenuLink)
    rt::Ref<Tobrelle::Menu::CanvasMenuManager> menu;

    void SetPointText(const std::string& text) override;
    void SetPointVisible(bool visible) override;
    void SetDiamondText(int diamonds) override;
    void SetChallengeType(const std::string& text) override;
    void SetChallengeTarget(const std::string& text) override;
    void SetRaceText(const std::string& text) override;
    void PrepareScale() override;
    void DOStart() override;
    void ShowCrossPromo() override;
    void ShowTapHint(bool visible) override;
    void OnGameOver() override;
    void ShowGameOverMenu() override;
    void SetChallengePanelAlpha(float alpha) override;

  protected:
    void Awake() override;
    void OnDestroy() override;
};
