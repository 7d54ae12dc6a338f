#pragma once
// Picks how much of the screen's pixel ratio the drawing buffer gets, so that frames keep the
// display's pace: a phone whose GPU cannot fill every device pixel in time gets fewer of them
// rather than a stuttering picture. It only steps down, and never below `floor` (the CSS size).
namespace rt {

class CanvasResolution {
  public:
    static constexpr int kWindow = 60;      // frames judged together
    static constexpr int kSlowAllowed = 3;  // late frames a window may have (5%)
    static constexpr double kStep = 0.8;    // each step down: a third fewer pixels
    static constexpr double kLate = 1.25;   // late: this much past the display's interval

    // `ratio`: the capped device pixel ratio; `floor`: the lowest ratio to go down to.
    void Reset(double ratio, double floor);
    // The time since the previous frame; true when the ratio changed.
    bool Add(double intervalMs);
    double ratio() const { return ratio_; }

  private:
    double ratio_ = 1, floor_ = 1;
    double display_ = 0;  // the shortest interval seen: the display's own
    int frames_ = 0, late_ = 0;
};

}  // namespace rt
