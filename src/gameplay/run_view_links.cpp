#include "gameplay/run_view_links.h"

#include <cmath>
#include <memory>
#include <string>

#include "challenges/challenge.h"
#include "gameplay/smooth_camera_2d.h"
#include "platform/render/camera.h"
#include "race/race_endings.h"
#include "race/race_manager.h"
#include "shell/canvas_menu_manager.h"

// ---- camera ------------------------------------------------------------------------------

void RunCameraLink::Awake() {
    RunView::camera = this;
}

void RunCameraLink::OnDestroy() {
    // When scenes overlap, the new link may already be published; the old one must not erase it.
    if (RunView::camera == this) RunView::camera = nullptr;
}

rt::Transform* RunCameraLink::cameraTransform() {
    return rig ? rig->transform() : nullptr;
}

float RunCameraLink::y() const {
    // The fallback keeps the height usable in the controller's sums while there is no rig.
    return rig ? rig->y : 6.4f;
}

void RunCameraLink::DOAnimInit(rt::InlineCallback<void()> onUpdate,
                               rt::InlineCallback<void()> onComplete) {
    // Without a rig both callbacks run at once and in their usual order, so a caller waiting for
    // the end of the intro still goes on.
    if (!rig) {
        if (onUpdate) onUpdate();
        if (onComplete) onComplete();
        return;
    }
    // The rig keeps copies of its callbacks; these are moved into shared holders once.
    auto up = std::make_shared<rt::InlineCallback<void()>>(std::move(onUpdate));
    // The shared holders can be copied along with the lambdas below and live until the last copy
    // is gone.
    auto done = std::make_shared<rt::InlineCallback<void()>>(std::move(onComplete));
    rig->DOAnimInit(
        [up] {
            if (*up) (*up)();
        },
        [done] {
            if (*done) (*done)();
        });
}

// World units per pixel along the screen's width, signed: a view from in front of the ball
// has the world's X to its left, and a drag must still move the ball the way the finger goes
// on screen. The chase view is measured at `depth` (the ball's depth in it). The other kinds
// look from elsewhere (further away, or turned): they are measured where the ball rests in
// them, so that a drag moves it by the same share of the screen as in the chase view.
float RunCameraLink::WorldUnitsPerPixel(float depth) const {
    constexpr float kFallback = 0.01f;
    const rt::Camera* cam = rig ? rig->cam.get() : nullptr;
    if (!cam) return kFallback;
    const float w = float(cam->pixelWidth());
    const float h = float(cam->pixelHeight());
    if (!(w > 0)) return kFallback;
    float perPixel = 0;
    if (rig->challengeCamera == CHALLENGE_CAMERA::NORMAL) {
        const rt::Vec3 right = cam->ScreenToWorldPoint({w, h * 0.5f, depth});
        const rt::Vec3 left = cam->ScreenToWorldPoint({0, h * 0.5f, depth});
        perPixel = (right.x - left.x) / w;
    } else {
        const rt::Vec3 ball = rig->transform()->position() + rt::Vec3{0, -rig->y, -rig->z};
        const float pixels =
            cam->WorldToScreenPoint(ball + rt::Vec3{1, 0, 0}).x - cam->WorldToScreenPoint(ball).x;
        perPixel = 1.0f / pixels;
    }
    return perPixel != 0 && std::isfinite(perPixel) ? perPixel : kFallback;
}

// ---- menu --------------------------------------------------------------------------------

namespace {
void SetText(const rt::Ref<rt::Text>& t, const std::string& s) {
    if (t) t->text = s;
}
}  // namespace

void RunMenuLink::Awake() {
    RunView::menu = this;
}

void RunMenuLink::OnDestroy() {
    if (RunView::menu == this) RunView::menu = nullptr;
}

void RunMenuLink::SetPointText(const std::string& text) {
    if (menu) SetText(menu->pointText, text);
}

void RunMenuLink::SetPointVisible(bool visible) {
    if (!menu || !menu->scoreInGame) return;
    // The score is hidden by shrinking it, so its object stays active.
    const float s = visible ? 1.0f : CanvasMenuManager::minScale;
    menu->scoreInGame->transform()->SetLocalScale({s, s, 0});
}

void RunMenuLink::SetDiamondText(int diamonds) {
    if (menu) SetText(menu->diamondText, std::to_string(diamonds));
}

void RunMenuLink::SetChallengeType(const std::string& text) {
    if (menu) SetText(menu->challengeType, text);
}

void RunMenuLink::SetChallengeTarget(const std::string& text) {
    if (menu) SetText(menu->challengeTarget, text);
}

// The race label belongs to the race controller.
void RunMenuLink::SetRaceText(const std::string& text) {
    // The text is translated first; without a race controller the call is dropped.
    if (RaceManager* r = RaceManager::instance) r->ShowResult(RaceEndings::Translated(text));
}

void RunMenuLink::PrepareScale() {
    if (menu) menu->PrepareScale();
}

void RunMenuLink::DOStart() {
    if (menu) menu->DOStart();
}

void RunMenuLink::ShowCrossPromo() {
    if (menu) menu->ShowCrossPromo();
}

void RunMenuLink::ShowTapHint(bool visible) {
    // Both the menu and its hint object may be absent, and DOScaleIn and DOScaleOut are given the
    // object itself.
    if (!menu || !menu->tutoAtStart) return;
    if (visible)
        menu->DOScaleIn(menu->tutoAtStart.get(), 0);
    else
        menu->DOScaleOut(menu->tutoAtStart.get(), 0, false);
}

void RunMenuLink::OnGameOver() {
    if (menu) menu->OnGameOver();
}

void RunMenuLink::ShowGameOverMenu() {
    if (menu) menu->ShowGameOverMenu();
}

void RunMenuLink::SetChallengePanelAlpha(float alpha) {
    if (Challenge* c = Challenge::instance) c->SetPanelAlpha(alpha);
}
