#pragma once
// The sound device: an SDL audio stream fed by the mixer on SDL's audio thread. Without a
// device (none found, or headless) the game runs silent and says so in one log line; the
// calls below then do nothing.
//
// Start-up: AudioOutput audio; audio.Open(headless); ... audio.Close() (or let it go).
// SDL_AUDIODRIVER picks the driver: "dummy" plays into nothing, "disk" writes the samples to
// a file.
#include <cstdint>

#include "platform/audio/mixer.h"

namespace rt {

class AudioOutput {
  public:
    AudioOutput() = default;
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // The output audio sources play through (the last one opened), or null.
    static AudioOutput* Current();

    // Opens the default device; silent = true opens none. Returns whether sound will be heard.
    bool Open(bool silent = false);
    void Close();
    bool isOpen() const { return device_ != 0; }
    // The driver SDL chose ("" when closed).
    const char* driver() const;

    VoiceId Play(const AudioClip* clip, float volume = 1, float pitch = 1);
    void Stop(VoiceId v);
    bool IsPlaying(VoiceId v) const;
    void SetVolume(VoiceId v, float volume);
    void SetMasterVolume(float v);
    float masterVolume() const { return mixer_.masterVolume; }
    void SetMuted(bool m);
    bool muted() const { return mixer_.muted; }

    // The mixer itself (for tests, or to mix by hand while closed).
    Mixer& mixer() { return mixer_; }

  private:
    static void Callback(void* self, uint8_t* stream, int len);
    struct Lock;

    Mixer mixer_;
    uint32_t device_ = 0;
    bool ownsSubsystem_ = false;
};

}  // namespace rt
