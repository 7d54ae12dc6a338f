#pragma once
// A small software mixer: a fixed set of voices, each playing one clip at its own volume and
// pitch, summed, scaled by the master volume and clamped to [-1, 1]. Playing and mixing
// allocate nothing. Not thread-safe on its own: the audio output locks around it.
#include <cstdint>

#include "platform/audio/audio_clip.h"

namespace rt {

struct VoiceId {
    uint32_t slot = 0, generation = 0;  // generation 0: no voice
    explicit operator bool() const { return generation != 0; }
};

class Mixer {
  public:
    static constexpr int kVoices = 16;

    explicit Mixer(int sampleRate = 48000, int channels = 2);
    void Configure(int sampleRate, int channels);
    int sampleRate() const { return rate_; }
    int channels() const { return channels_; }

    // Starts the clip from its beginning; when every voice is busy the oldest one gives way.
    // Volume is clamped to [0, 1], pitch to [0.1, 4]; a null or empty clip plays nothing.
    VoiceId Play(const AudioClip* clip, float volume = 1, float pitch = 1);
    void Stop(VoiceId v);
    void StopAll();
    bool IsPlaying(VoiceId v) const;
    void SetVolume(VoiceId v, float volume);
    int activeVoices() const;

    float masterVolume = 1;
    bool muted = false;

    // Writes frames of interleaved samples (every channel gets the same mono mix).
    void Mix(float* out, int frames);

  private:
    struct Voice {
        const AudioClip* clip = nullptr;
        double position = 0;  // in clip samples
        double step = 1;      // clip samples per output frame
        float volume = 1;
        uint32_t generation = 0;
        uint64_t started = 0;
    };
    Voice* Find(VoiceId v);
    const Voice* Find(VoiceId v) const;

    Voice voices_[kVoices];
    int rate_ = 48000;
    int channels_ = 2;
    uint32_t nextGeneration_ = 1;
    uint64_t serial_ = 0;
};

}  // namespace rt
