#pragma once
// Presses interface elements by name at given times, through the same touch routing as a
// finger: a touch goes down at the element's centre in one frame and lifts in the next, so
// whatever would take a real touch there (the element, something covering it, the game)
// takes this one. An element that cannot be pressed then is reported in one warning line
// and skipped.
#include <string>
#include <vector>

#include "platform/input/touch.h"
#include "platform/ui/ui_query.h"

namespace rt {

class World;

struct UiClick {
    std::string target;  // name, path or visible text (FindUiElement)
    double at = 0;       // seconds of real time since the source was added
};

class UiClickSource : public TouchSource {
  public:
    // The finger the presses use: the mouse's, as a real click would.
    static constexpr int kFinger = 0;

    struct Outcome {
        UiClick click;
        UiReach reach;
        std::string line;  // the warning logged; empty when pressed
        bool pressed() const { return reach.result == UiReach::Result::Ok; }
    };

    UiClickSource(World& w, std::vector<UiClick> clicks);
    void Poll(double realTime, Input& input) override;

    const std::vector<Outcome>& outcomes() const { return outcomes_; }
    bool finished() const { return next_ >= clicks_.size() && !lifting_; }

  private:
    World& world_;
    std::vector<UiClick> clicks_;  // by time
    size_t next_ = 0;
    bool lifting_ = false;
    Vec2 liftAt_{};
    std::vector<Outcome> outcomes_;
};

}  // namespace rt
