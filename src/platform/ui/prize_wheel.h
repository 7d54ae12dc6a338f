#pragma once
// A prize wheel: segments of a disc, each with a weight. A spin picks a segment at random
// with a chance proportional to its weight, then turns the rotor a few full turns and
// decelerates to rest with the fixed pointer (at the top) on the middle of that segment.
// Segment k spans the angles k*360/n to (k+1)*360/n, clockwise from the top of the rotor.
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/event.h"
#include "platform/runtime/object.h"
#include "platform/tween/ease.h"
#include "platform/ui/rect_transform.h"

namespace rt {

class PrizeWheelSegment : public Component {
  public:
    RT_COMPONENT(PrizeWheelSegment)
    float Probability = 1;  // weight; zero or less is never picked
};

class PrizeWheel : public Component {
  public:
    RT_COMPONENT(PrizeWheel)

    std::vector<Ref<PrizeWheelSegment>> segments;  // in wheel order
    Ref<RectTransform> rotor;                      // turned by the spin
    float spinDuration = 4.5f;                     // seconds of real time
    int fullTurns = 5;
    Ease ease = Ease::OutQuart;  // fast start, long slow-down
    // Uniform numbers in [0, 1); a seeded generator of the wheel when not set.
    std::function<double()> random;
    Event<int> onSpinFinished;  // the index of the segment it stopped on

    // False (and nothing turns) while a spin runs or when no segment has a weight.
    bool Spin();
    // The segment a uniform number u in [0, 1) falls on, by weight; -1 when none has one.
    int Pick(double u) const;
    void Seed(uint32_t seed) { rng_.seed(seed); }

    bool spinning() const { return spinning_; }
    int picked() const { return picked_; }
    float angle() const { return angle_; }  // degrees, clockwise
    // The segment under the pointer at the current angle.
    int SegmentAtPointer() const;
    // Sets the rotor's angle (degrees, clockwise) at once.
    void SetAngle(float degrees);

    void OnCloned(const CloneMap& map) override;

  protected:
    void Update() override;

  private:
    std::mt19937 rng_{0x5eed};
    bool spinning_ = false;
    int picked_ = -1;
    float angle_ = 0, from_ = 0, to_ = 0, elapsed_ = 0;
};

}  // namespace rt
