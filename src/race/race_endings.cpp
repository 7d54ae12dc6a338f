#include "race/race_endings.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/debug.h"
#include "core/global_variable.h"
#include "core/saved_state.h"
#include "gameplay/game_manager.h"
#include "level/platform.h"
#include "level/pool_manager.h"
#include "platform/render/camera.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/time.h"
#include "platform/tween/shortcuts.h"
#include "race/race_field.h"
#include "race/race_links.h"
#include "race/race_manager.h"
#include "race/ranking.h"
#include "shell/tb_localization_manager.h"

namespace {
void EndWithFall() {
    if (RaceLinks::gameOver) RaceLinks::gameOver(true);
}
}  // namespace

rt::Vec3 RaceEndings::FinishPoint() {
    // Inactive platforms are skipped, so a flag left on a pooled one does not count.
    if (PoolManager* pm = PoolManager::instance)
        for (Platform* p : pm->platforms)
            if (p && p->gameObject()->activeInHierarchy() && RaceLinks::FlagShowing(p))
                return p->transform()->position();
    // A bot can finish while the flag row is still more than the spawn distance ahead of the
    // ball: look at where the finish row lies, at the height the road has reached.
    rt::Vec3 at{0, 0, GlobalVariable::distZEnd()};
    if (!GlobalVariable::listPlatform.empty())
        if (Platform* last = GlobalVariable::listPlatform.back()) {
            const rt::Vec3 lp = last->transform()->position();
            at.x = lp.x;
            at.y = lp.y;
        }
    return at;
}

void RaceEndings::GameOverRace(GameManager* gm) {
    if (!gm || gm->isGameOver) return;
    if (RaceField* f = RaceField::instance) {
        // isGameOver is not set here, so raceLost is what blocks a second call while the camera is
        // still flying.
        if (f->raceLost) return;
        f->raceLost = true;
    }
    rt::Time::SetTimeScale(1);
    gm->StopAllRoutines();
    Saved::GameOverRaceCount.Set(Saved::GameOverRaceCount.Get() + 1);
    Prefs::Save();
    // This must come before the camera tweens are made, or they would be killed with the rest.
    if (rt::TweenManager* tm = rt::TweenManager::Find()) tm->KillAll();
    // Play stands still from here on, which is why the flight below runs on the real clock.
    rt::Time::SetTimeScale(0);
    // The player sees why the race stopped while the camera looks at the finish.
    SetRaceText("YOU LOSE");

    const rt::Vec3 finish = FinishPoint();
    rt::Camera* cam = rt::Camera::main();
    if (!cam) {
        // With no camera to fly, the run ends at once.
        EndWithFall();
        return;
    }
    rt::Transform* t = cam->transform();
    rt::DOMoveX(t, finish.x, kCameraFlight).SetRealClock();
    rt::DOMoveY(t, finish.y + kCameraAboveFinish, kCameraFlight).SetRealClock();
    // The three tweens last equally long and only this one carries the callback, so the run ends
    // once. A finish at z 200 brings the camera to 186.78.
    rt::DOMoveZ(t, finish.z - kCameraBehindFinish, kCameraFlight).SetRealClock().OnComplete([] {
        EndWithFall();
    });
}

bool RaceEndings::PlayerIsFirst() {
    RaceField* f = RaceField::instance;
    Ranking* r = f ? f->PlayerRanking() : nullptr;
    // Relies on the rank last given to the ball; without a field or a ranking the answer is no.
    return r && r->last_rank == 1;
}

std::string RaceEndings::Translated(const std::string& text) {
    if (text == "YOU WIN") return TBLocalizationManager::TranslateOr("YOU_WIN", text);
    if (text == "YOU LOSE") return TBLocalizationManager::TranslateOr("YOU_LOSE", text);
    return text;
}

void RaceEndings::SetRaceText(const char* text) {
    RaceManager* rm = RaceManager::instance;
    if (!rm) return;
    std::string shown = Translated(text);
    // A lost race says at which place the ball ended, as the rank it replaces did.
    if (std::string(text) == "YOU LOSE")
        if (RaceField* f = RaceField::instance)
            if (Ranking* r = f->PlayerRanking(); r && r->last_rank > 0)
                shown += " (" + Ranking::GetRankString(r->last_rank) + ")";
    rm->ShowResult(shown);
}

void RaceEndings::ShowFallLoss() {
    if (GlobalVariable::isRaceMode() && !RaceLinks::ChallengeRuns()) SetRaceText("YOU LOSE");
}

int RaceEndings::RaceScore() {
    const RaceManager* rm = RaceManager::instance;
    const bool forced = Debug::FORCE_LEVELS && !RaceLinks::ChallengeRuns();
    // The controller's own level comes first. Without a controller it is 1 when levels are forced
    // outside a challenge, and the stored level otherwise.
    const int level = rm ? rm->levelRace : forced ? 1 : GlobalVariable::RACE_LEVEL();
    // Multiplied in 64 bits and then capped, so a huge level cannot overflow. Level 7 gives 2100.
    return int(std::min<int64_t>(300 * int64_t(level), INT_MAX));
}
