#pragma once
// Raw touches as the sources deliver them: a finger going down, moving, lifting.
namespace rt {

class Input;

inline constexpr int kMaxFingers = 10;

enum class TouchPhase { Down, Move, Up };

struct RawTouch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Down;
    float x = 0, y = 0;  // pixels, origin at the top left
    // False for a finger that points at nothing (keys, a controller): it never presses the
    // interface and goes straight to gameplay.
    bool aimed = true;
};

// Something that produces touches each frame (a script, the autoplayer). Polled at the start
// of the input phase, before the frame's touches become gestures; it feeds them with
// Input::PushTouch like the window does.
class TouchSource {
  public:
    virtual ~TouchSource() = default;
    // realTime: seconds of real time since the source was added.
    virtual void Poll(double realTime, Input& input) = 0;
};

}  // namespace rt
