#pragma once
// The game's sound effects, synthesized at start-up (there are no sound files). Each clip is
// named after the sound it plays; the same name always gives the same samples.
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace rt {

inline constexpr int kClipSampleRate = 48000;

// The seven effects: the ball's bounce (a soft pop), a button press (a click), a diamond
// taken (a sparkle), the end of a run (a descending tone), the growth pickup (a rising
// whoosh), a perfect landing (a bright chime, raise its pitch with the combo) and the tick of
// the wheel of fortune.
inline constexpr std::string_view kClipNames[] = {
    "playerBounce",       "click", "diamond", "gameOver", "perfectScale", "perfectSprite",
    "knotWheelOfFortune",
};

// The clip of that name; an empty clip (and one log line) for an unknown name.
AudioClip SynthesizeClip(std::string_view name, int sampleRate = kClipSampleRate);

// Every clip, kept for the life of the program. Clips are found by name at once; their samples
// are synthesized by LoadAll, which a sound output calls once it has a device, so a run
// without sound (headless, or no audio device) never spends the memory or the time.
class ClipLibrary {
  public:
    static void LoadAll();
    static const AudioClip* Find(std::string_view name);  // null when unknown
    static const std::vector<AudioClip>& All();           // synthesized
};

}  // namespace rt
