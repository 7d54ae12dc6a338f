#pragma once
// The camera rig and the menu as the run controller drives them. The game scene installs the
// real ones; while one is missing the run plays on unseen and every call is skipped.
#include <string>

#include "platform/tween/inline_callback.h"

namespace rt {
class Transform;
}

class RunCamera {
  public:
    virtual ~RunCamera() = default;
    virtual rt::Transform* cameraTransform() = 0;
    // Height of the camera above the platform the ball jumps to.
    virtual float y() const = 0;
    // The intro tilt; onUpdate every frame, onComplete once at its end.
    virtual void DOAnimInit(rt::InlineCallback<void()> onUpdate,
                            rt::InlineCallback<void()> onComplete) = 0;
    // World units per screen pixel sideways at a depth in front of the camera.
    virtual float WorldUnitsPerPixel(float depth) const = 0;
};

class RunMenu {
  public:
    virtual ~RunMenu() = default;
    virtual void SetPointText(const std::string& text) = 0;
    virtual void SetPointVisible(bool visible) = 0;
    virtual void SetDiamondText(int diamonds) = 0;
    virtual void SetChallengeType(const std::string& text) = 0;
    virtual void SetChallengeTarget(const std::string& text) = 0;
    virtual void SetRaceText(const std::string& text) = 0;
    virtual void PrepareScale() = 0;
    virtual void DOStart() = 0;
    virtual void ShowCrossPromo() = 0;
    virtual void ShowTapHint(bool visible) = 0;
    virtual void OnGameOver() = 0;
    // The game-over panel (FORCE_ACTIVATE_GAME_OVER_MENU), which holds the restart.
    virtual void ShowGameOverMenu() = 0;
    virtual void SetChallengePanelAlpha(float alpha) = 0;
};

struct RunView {
    static inline RunCamera* camera = nullptr;
    static inline RunMenu* menu = nullptr;
};
