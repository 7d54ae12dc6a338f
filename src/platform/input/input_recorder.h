#pragma once
// Watches what the input hands the game each frame, for a replay: the frame's real step, its
// raw touches (from every source and the window alike) and its wheel, back and pause presses.
#include <cstddef>

#include "platform/input/touch.h"

namespace rt {

struct InputFrame {
    double time = 0;   // real seconds since the recorder was set
    double delta = 0;  // this frame's real step
    const RawTouch* touches = nullptr;
    size_t touchCount = 0;
    float wheelX = 0, wheelY = 0, wheelSteps = 0;  // steps 0: no wheel this frame
    bool back = false, pause = false;
};

class InputRecorder {
  public:
    virtual ~InputRecorder() = default;
    // Once per frame, in the input phase, before any of it reaches the game.
    virtual void OnInputFrame(const InputFrame& frame) = 0;
};

}  // namespace rt
