/*
 * Plays a list of timed clicks as touches on the input. Each Poll does at most one thing: lift the
 * finger of the last press, or take the next due click and press it or record why it was refused.
 */
#include "platform/ui/ui_click_source.h"

#include <algorithm>
#include <cstdio>

#include "platform/input/input.h"
#include "platform/services/log.h"

namespace rt {

UiClickSource::UiClickSource(World& w, std::vector<UiClick> clicks)
    : world_(w), clicks_(std::move(clicks)) {
    // Poll looks only at the next click, so the list must be in time order; a stable sort keeps
    // clicks of equal time as given.
    std::stable_sort(clicks_.begin(), clicks_.end(),
                     [](const UiClick& a, const UiClick& b) { return a.at < b.at; });
    outcomes_.reserve(clicks_.size());
}

void UiClickSource::Poll(double realTime, Input& input) {
    if (lifting_) {
        // One press at a time: a click due meanwhile waits for this lift.
        input.PushTouch(kFinger, TouchPhase::Up, liftAt_.x, liftAt_.y);
        lifting_ = false;
        return;
    }
    if (next_ >= clicks_.size() || clicks_[next_].at > realTime + 1e-9) return;
    const UiClick& c = clicks_[next_++];
    // The target is looked up when the click is due, so it may be created after this source.
    Outcome o{c, CheckUiReach(world_, FindUiElement(world_, c.target)), {}};
    if (o.pressed()) {
        input.PushTouch(kFinger, TouchPhase::Down, o.reach.point.x, o.reach.point.y);
        lifting_ = true;
        // The lift uses this point even if the element moves meanwhile.
        liftAt_ = o.reach.point;
        char at[96];
        std::snprintf(at, sizeof at, " at (%.0f, %.0f), %.2f s", o.reach.point.x, o.reach.point.y,
                      realTime);
        log::Info("click: '" + c.target + "' pressed" + at);
    } else {
        char at[48];
        std::snprintf(at, sizeof at, " at %.2f s; click skipped", realTime);
        o.line = "click: " + DescribeUiReach(c.target, o.reach) + at;
        log::Warning(o.line);
    }
    outcomes_.push_back(std::move(o));
}

}  // namespace rt
