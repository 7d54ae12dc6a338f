/*
 * Plays clips through the current output and remembers only the voice that Play started. Update
 * sends a new volume to that voice when volume or mute has changed since applied_. One-shots keep
 * no id, so Stop, mute and later volume changes do not reach them.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/clip_synth.h"

namespace rt {

void AudioSource::SetClip(std::string_view name) {
    clip = ClipLibrary::Find(name);
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    AudioOutput* out = AudioOutput::Current();
    if (!out) return;
    // The old voice must go first, since its id is overwritten next.
    out->Stop(voice_);
    voice_ = out->Play(clip, Effective(), pitch);
    applied_ = Effective();
}

void AudioSource::PlayOneShot(const AudioClip* c, float volumeScale) {
    if (AudioOutput* out = AudioOutput::Current()) out->Play(c, Effective(volumeScale), pitch);
}

void AudioSource::Stop() {
    if (AudioOutput* out = AudioOutput::Current()) out->Stop(voice_);
    voice_ = {};
}

bool AudioSource::isPlaying() const {
    AudioOutput* out = AudioOutput::Current();
    return out && voice_ && out->IsPlaying(voice_);
}

void AudioSource::Update() {
    if (!voice_ || Effective() == applied_) return;
    if (AudioOutput* out = AudioOutput::Current()) out->SetVolume(voice_, Effective());
    applied_ = Effective();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace rt
