#include "app/autoplay.h"

#include <algorithm>
#include <cmath>

#include "app/challenge_selection.h"
#include "core/debug.h"
#include "economy/continue_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/road_content.h"
#include "level/platform.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/runtime/scene_object.h"

namespace {
// Keep this far from a spike's centre, in world units (the ball and spike radii, and a margin).
constexpr float kSpikeClearance = 1.3f;
// Fraction of the remaining gap closed per frame: fast enough to reach any platform within a
// jump, gentle enough not to overshoot through the steering smoothing.
constexpr float kGain = 0.35f;
}  // namespace

Autoplayer::Autoplayer(AutoplayMode mode, ContinueChoice onContinue, uint64_t seed, int screenWidth,
                       int screenHeight)
    : mode_(mode),
      continue_(onContinue),
      rng_(seed ^ 0x9e3779b97f4a7c15ull),
      width_(float(std::max(1, screenWidth))),
      height_(float(std::max(1, screenHeight))) {}

void Autoplayer::Press(rt::Input& in, float x) {
    fingerX_ = x;
    down_ = true;
    dragging_ = false;
    pressFrames_ = 0;
    in.PushTouch(0, rt::TouchPhase::Down, fingerX_, height_ * 0.7f);
}

void Autoplayer::Lift(rt::Input& in) {
    if (!down_) return;
    in.PushTouch(0, rt::TouchPhase::Up, fingerX_, height_ * 0.7f);
    down_ = false;
}

void Autoplayer::Tap(rt::Input& in) {
    if (now_ - lastTap_ < 0.5) return;
    lastTap_ = now_;
    Lift(in);
    in.PushTouch(0, rt::TouchPhase::Down, width_ * 0.5f, height_ * 0.7f);
    in.PushTouch(0, rt::TouchPhase::Up, width_ * 0.5f, height_ * 0.7f);
}

float Autoplayer::AimX(Platform* p) {
    RoadContent& road = RoadContent::Current();
    const float centre = p->transform()->position().x;
    if (mode_ == AutoplayMode::Center) return centre;
    if (mode_ == AutoplayMode::Random) {
        if (p != aimedAt_) {
            aimedAt_ = p;
            // By hand: the standard distributions may round differently in each library,
            // and the same seed must aim the same on every target.
            const float u = std::min(float(rng_()) * 0x1p-64f, std::nextafter(1.0f, 0.0f));
            aimOffset_ = (u * 2.2f - 1.1f) * road.TopRadius(p);
        }
        return centre + aimOffset_;
    }
    if (auto letter = road.LetterX(p)) return *letter;
    if (auto target = road.PerfectTargetX(p)) return *target;
    if (auto spike = road.SpikeX(p)) {
        // Land on the far side of the disc from the spike, inside its rim.
        const float r = road.TopRadius(p);
        const float side = *spike >= centre ? -1.0f : 1.0f;
        const float away = std::min(r * 0.75f, std::abs(*spike - centre) + kSpikeClearance);
        const float x = *spike + side * std::max(kSpikeClearance, away);
        return std::clamp(x, centre - r * 0.75f, centre + r * 0.75f);
    }
    return centre;
}

void Autoplayer::Poll(double realTime, rt::Input& in) {
    now_ = realTime;
    if (mode_ == AutoplayMode::Off) return;
    GameManager* gm = GameManager::instance;
    if (!gm || gm->isGameOver || !gm->playerParent) {
        Lift(in);
        return;
    }
    if (ContinueManager* cm = ContinueManager::instance; cm && cm->answerOwed()) {
        Lift(in);
        // Wait for the button to be clickable (it may appear late), then choose once.
        if (!videoPressed_ && cm->canvasGroupButtonContinue.interactable &&
            cm->canvasGroup.alpha >= 1) {
            videoPressed_ = true;
            if (continue_ == ContinueChoice::Accept)
                cm->OnClickedShowRewardedVideo();
            else
                cm->OnClickedClose();
        }
        return;
    }
    videoPressed_ = false;
    if (gm->waitingForRestartTouch || (!gm->gameIsStarted && gm->SpawnStartPlatformsDONE &&
                                       gm->canContinueStart && !ChallengeSelection::Pending())) {
        Tap(in);
        return;
    }
    if (!gm->gameIsStarted || gm->fallInProgress || !gm->lastRemovedPlatform) return;

    if (!down_) {
        Press(in, width_ * 0.5f);
        return;
    }
    ++pressFrames_;
    if (!dragging_) {
        // Travel past the swipe threshold first so the gesture layer starts a swipe.
        fingerX_ += in.swipeStartDistancePx() + 1;
        dragging_ = true;
        in.PushTouch(0, rt::TouchPhase::Move, fingerX_, height_ * 0.7f);
        return;
    }
    // Steer by what the screen shows: the aim, carried beside the ball at its depth, and the
    // ball, both seen by the camera. A finger pixel should move the ball on screen by the
    // drag factor times the gain, the same way; a game that mirrored or weakened the drag
    // would leave this player off the discs.
    const rt::Camera* cam = rt::Camera::main();
    if (!cam) return;
    const rt::Vec3 ball = gm->playerParent->position();
    const rt::Vec3 aim{AimX(gm->lastRemovedPlatform), ball.y, ball.z};
    const float gap = cam->WorldToScreenPoint(aim).x - cam->WorldToScreenPoint(ball).x;
    const float onScreenPerPixel = (Debug::FORCE_ACTIVATE_TOUCHV3 ? 1.0f : 1.5f) * gm->ratioWidth;
    if (!(onScreenPerPixel > 0) || !std::isfinite(gap)) return;
    const float px = std::clamp(gap * kGain / onScreenPerPixel, -width_ * 0.25f, width_ * 0.25f);
    if (std::abs(px) < 0.01f) return;
    const float next = fingerX_ + px;
    if (next < width_ * 0.05f || next > width_ * 0.95f) {
        Lift(in);  // out of room: press again in the middle next frame
        return;
    }
    fingerX_ = next;
    in.PushTouch(0, rt::TouchPhase::Move, fingerX_, height_ * 0.7f);
}
