/*
 * Measures frames and reports the state of the game as one JSON object. WebFrameTimes keeps work
 * times and start-to-start intervals in two ring buffers, fed by one Add per frame in time order.
 * WebStatusJson combines their averages with the current GameManager's fields and the session
 * summary. It reads live objects on each call, and the fields of a run are left out while there is
 * no GameManager.
 */
#include "app/web_status.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "app/application.h"
#include "app/summary.h"
#include "core/global_variable.h"
#include "gameplay/game_manager.h"
#include "level/platform.h"
#include "platform/runtime/transform.h"

void WebFrameTimes::Add(double workMs, double startMs) {
    // Slots are reused in turn: with kFrames at 120, the 121st frame overwrites slot 0.
    work_[frames_ % kFrames] = workMs;
    // The first frame has no earlier start to measure from, so intervals need their own counter,
    // which stays one behind frames_.
    if (lastStart_ >= 0) {
        interval_[intervals_ % kFrames] = startMs - lastStart_;
        ++intervals_;
    }
    lastStart_ = startMs;
    ++frames_;
}

double WebFrameTimes::averageWorkMs() const {
    // Until the buffer is full only the first n slots hold data: after 3 frames the sum is divided
    // by 3, not 120. With no frames the result is 0 rather than a division by zero.
    const long n = std::min<long>(frames_, kFrames);
    double sum = 0;
    for (long i = 0; i < n; ++i) sum += work_[i];
    return n ? sum / double(n) : 0;
}

double WebFrameTimes::averageIntervalMs() const {
    const int n = std::min(intervals_, kFrames);
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += interval_[i];
    return n ? sum / double(n) : 0;
}

namespace {
std::string Ms(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}
}  // namespace

std::string WebStatusJson(Application& app, const RunSummary& summary, const WebFrameTimes& times) {
    std::ostringstream o;
    const GameManager* gm = GameManager::instance;
    o << "{\"frames\": " << times.frames() << ", \"frame_ms\": " << Ms(times.averageWorkMs())
      << ", \"frame_interval_ms\": " << Ms(times.averageIntervalMs())
      << ", \"game_seconds\": " << Ms(app.world().clock().realTime)
      << ", \"level\": " << GlobalVariable::ENDLESS_LEVEL();
    if (gm) {
        o << ", \"started\": " << (gm->gameIsStarted ? "true" : "false")
          << ", \"game_over\": " << (gm->isGameOver ? "true" : "false")
          << ", \"score\": " << gm->point << ", \"bounces\": " << gm->result.bounces;
        // The ball and disc positions are optional keys, so a reader has to cope with either being
        // absent.
        if (gm->playerParent) o << ", \"ball_x\": " << Ms(gm->playerParent->position().x);
        // The disc the ball is jumping to, and how far a finger moves the ball (world units
        // per screen pixel), so a test can steer like a player.
        if (gm->lastRemovedPlatform)
            o << ", \"next_disc_x\": " << Ms(gm->lastRemovedPlatform->transform()->position().x);
        o << ", \"discs_laid\": " << GlobalVariable::platformCount;
        o << ", \"units_per_px\": " << gm->ratioScreenToWorldX * 1.5f * gm->ratioWidth;
    }
    const auto& runs = summary.runs();
    // The ending of the latest ended run. It needs a summary that keeps its runs; one that only
    // counts would leave this null for good.
    o << ", \"ending\": ";
    if (runs.empty())
        o << "null";
    else
        o << "\"" << RunEndingName(runs.back().ending) << "\"";
    // The summary's own JSON: "runs" and "stored", as the desktop writes them.
    o << ", \"summary\": " << summary.ToJson(app.prefs()) << "}";
    return o.str();
}
