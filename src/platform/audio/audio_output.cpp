/*
 * Connects the mixer to an SDL device. Open loads the clips, opens the device and sets the mixer
 * to the format it got; from then on SDL's audio thread pulls samples through Callback. The game
 * thread changes the same mixer through Play, Stop and the setters, so each of those holds the
 * device lock while it does.
 */
#include "platform/audio/audio_output.h"

#include <SDL.h>

#include <string>

#include "platform/audio/clip_synth.h"
#include "platform/services/log.h"

namespace rt {

namespace {
AudioOutput* current = nullptr;
}

// SDL holds this same lock around the callback, so a change made under it never lands in the
// middle of a Mix. With device 0 there is no audio thread and nothing is locked.
struct AudioOutput::Lock {
    uint32_t dev;
    explicit Lock(uint32_t d) : dev(d) {
        if (dev) SDL_LockAudioDevice(dev);
    }
    ~Lock() {
        if (dev) SDL_UnlockAudioDevice(dev);
    }
};

AudioOutput* AudioOutput::Current() {
    return current;
}

AudioOutput::~AudioOutput() {
    Close();
    if (current == this) current = nullptr;
}

bool AudioOutput::Open(bool silent) {
    Close();
    // Set before any early return, so a silent output is still the current one and its volume and
    // mute settings are kept.
    current = this;
    if (silent) {
        log::Info("audio: headless, no sound device opened");
        return false;
    }
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log::Warning(std::string("audio: no audio driver (") + SDL_GetError() +
                         "), running silent");
            return false;
        }
        ownsSubsystem_ = true;
    }
    ClipLibrary::LoadAll();  // before any sound is asked for, not during play
    SDL_AudioSpec want{}, have{};
    want.freq = kClipSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioOutput::Callback;
    want.userdata = this;
    // Rate and channel count may differ from the request, but the sample format may not, which is
    // why Callback can treat the stream as floats.
    device_ =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        log::Warning(std::string("audio: no audio device (") + SDL_GetError() +
                     "), running silent");
        if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
        return false;
    }
    // The device opens paused, so the mixer can be configured without the lock before the first
    // callback.
    mixer_.Configure(have.freq, have.channels);
    SDL_PauseAudioDevice(device_, 0);
    log::Info("audio: " + std::string(driver()) + " at " + std::to_string(have.freq) + " Hz, " +
              std::to_string(int(have.channels)) + " channels");
    return true;
}

void AudioOutput::Close() {
    if (device_) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    // Closing the device has ended the callbacks, so the voices can be cleared without the lock.
    mixer_.StopAll();
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
}

const char* AudioOutput::driver() const {
    const char* d = device_ ? SDL_GetCurrentAudioDriver() : nullptr;
    return d ? d : "";
}

void AudioOutput::Callback(void* self, uint8_t* stream, int len) {
    auto* out = static_cast<AudioOutput*>(self);
    // For example, 8192 bytes in stereo are 8192 / (4 * 2) = 1024 frames.
    int frames = len / int(sizeof(float) * out->mixer_.channels());
    out->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
}

VoiceId AudioOutput::Play(const AudioClip* clip, float volume, float pitch) {
    if (!device_) return {};
    Lock l(device_);
    return mixer_.Play(clip, volume, pitch);
}
void AudioOutput::Stop(VoiceId v) {
    Lock l(device_);
    mixer_.Stop(v);
}
bool AudioOutput::IsPlaying(VoiceId v) const {
    Lock l(device_);
    return mixer_.IsPlaying(v);
}
void AudioOutput::SetVolume(VoiceId v, float volume) {
    Lock l(device_);
    mixer_.SetVolume(v, volume);
}
void AudioOutput::SetMasterVolume(float v) {
    Lock l(device_);
    mixer_.masterVolume = v;
}
void AudioOutput::SetMuted(bool m) {
    Lock l(device_);
    mixer_.muted = m;
}

}  // namespace rt
