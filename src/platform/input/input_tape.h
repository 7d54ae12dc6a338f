#pragma once
// A run's input on the real clock, as text lines in the touch-script form, with the other
// inputs beside the touches:
//   <seconds> down|move|up <finger> <x> <y> [key]   key: a finger that points at nothing
//   <seconds> wheel <x> <y> <steps>
//   <seconds> back
//   <seconds> pause
//   step <frame> <seconds>      from that frame on, frames step this long (else 1/fps)
// Seconds and numbers are written in their shortest exact form, so a tape played back on the
// same steps hands the game the same input in the same frames.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_recorder.h"
#include "platform/input/touch.h"

namespace rt {

struct TapeEvent {
    enum class Kind { Touch, Wheel, Back, Pause };
    double time = 0;
    Kind kind = Kind::Touch;
    RawTouch touch;                 // Touch
    float x = 0, y = 0, steps = 0;  // Wheel
};

struct TapeStep {
    long long frame = 0;
    double delta = 0;
};

class InputTape : public InputRecorder {
  public:
    explicit InputTape(double fixedDelta = 1.0 / 60) : fixedDelta_(fixedDelta) {}

    void OnInputFrame(const InputFrame& f) override;

    // The real step of frame `frame` (0 is the first one recorded).
    double StepAt(long long frame) const;
    long long frames() const { return frames_; }
    void SetFrames(long long n) { frames_ = n; }
    double fixedDelta() const { return fixedDelta_; }
    const std::vector<TapeEvent>& events() const { return events_; }
    const std::vector<TapeStep>& steps() const { return steps_; }

    // The lines above, each ending in '\n'.
    std::string Encode() const;
    // One line (without its '\n'); false with `error` saying what is wrong. Lines must come in
    // time and frame order.
    bool ParseLine(std::string_view line, std::string& error);

  private:
    double fixedDelta_;
    long long frames_ = 0;
    std::vector<TapeEvent> events_;
    std::vector<TapeStep> steps_;
};

// Plays a tape back: its events as a touch source, its steps for the frame loop.
class TapePlayer : public TouchSource {
  public:
    explicit TapePlayer(std::shared_ptr<const InputTape> tape) : tape_(std::move(tape)) {}
    void Poll(double realTime, Input& input) override;
    // The step of the next frame to run, then counts it.
    double NextStep() { return tape_->StepAt(stepped_++); }
    bool finished() const { return stepped_ >= tape_->frames(); }
    long long stepped() const { return stepped_; }

  private:
    std::shared_ptr<const InputTape> tape_;
    size_t next_ = 0;
    long long stepped_ = 0;
};

}  // namespace rt
