/*
 * Mixes up to 16 clips into one interleaved float buffer. Play claims a voice and returns its slot
 * with a generation number; the other calls go through Find, which accepts an id only while that
 * same sound still holds the slot. Mix advances the voices and frees each one at the end of its
 * clip. A voice is free exactly when its clip pointer is null.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
// The finite test comes first because clamp would let a NaN through, and one NaN would spoil the
// whole sum.
float Sane(float v, float lo, float hi, float fallback) {
    if (!std::isfinite(v)) return fallback;
    return std::clamp(v, lo, hi);
}
}  // namespace

Mixer::Mixer(int sampleRate, int channels) {
    Configure(sampleRate, channels);
}

void Mixer::Configure(int sampleRate, int channels) {
    rate_ = sampleRate > 0 ? sampleRate : 48000;
    channels_ = std::clamp(channels, 1, 8);
}

VoiceId Mixer::Play(const AudioClip* clip, float volume, float pitch) {
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return {};
    // A free voice, else the one that has played longest.
    int pick = -1;
    for (int i = 0; i < kVoices; ++i)
        if (!voices_[i].clip) {
            pick = i;
            break;
        }
    if (pick < 0) {
        pick = 0;
        for (int i = 1; i < kVoices; ++i)
            if (voices_[i].started < voices_[pick].started) pick = i;
    }
    Voice& v = voices_[pick];
    v.clip = clip;
    v.position = 0;
    // A 48000 Hz clip at pitch 1 on a 44100 Hz output steps about 1.088 samples per frame, so it
    // keeps its speed and tone.
    v.step = double(Sane(pitch, 0.1f, 4, 1)) * clip->sampleRate / rate_;
    v.volume = Sane(volume, 0, 1, 0);
    // A new generation makes ids from the slot's earlier sounds stale, so stopping an old sound
    // cannot cut off the new one. Zero is skipped on wrap-around because it means no voice.
    v.generation = nextGeneration_++;
    if (nextGeneration_ == 0) nextGeneration_ = 1;
    v.started = ++serial_;
    return {uint32_t(pick), v.generation};
}

Mixer::Voice* Mixer::Find(VoiceId id) {
    if (!id || id.slot >= uint32_t(kVoices)) return nullptr;
    Voice& v = voices_[id.slot];
    return (v.clip && v.generation == id.generation) ? &v : nullptr;
}
const Mixer::Voice* Mixer::Find(VoiceId id) const {
    return const_cast<Mixer*>(this)->Find(id);
}

void Mixer::Stop(VoiceId id) {
    if (Voice* v = Find(id)) v->clip = nullptr;
}
void Mixer::StopAll() {
    for (Voice& v : voices_) v.clip = nullptr;
}
bool Mixer::IsPlaying(VoiceId id) const {
    return Find(id) != nullptr;
}
void Mixer::SetVolume(VoiceId id, float volume) {
    if (Voice* v = Find(id)) v->volume = Sane(volume, 0, 1, 0);
}
int Mixer::activeVoices() const {
    int n = 0;
    for (const Voice& v : voices_) n += v.clip != nullptr;
    return n;
}

void Mixer::Mix(float* out, int frames) {
    if (frames <= 0) return;
    std::fill(out, out + size_t(frames) * channels_, 0.0f);
    // Muting only zeroes the gain; voices keep advancing and end on time.
    const float master = muted ? 0 : Sane(masterVolume, 0, 1, 0);
    for (Voice& v : voices_) {
        if (!v.clip) continue;
        const float* s = v.clip->samples.data();
        const size_t n = v.clip->samples.size();
        const float g = v.volume * master;
        for (int f = 0; f < frames; ++f) {
            size_t i = size_t(v.position);
            if (i >= n) {
                v.clip = nullptr;
                break;
            }
            // Linear interpolation between neighbouring samples for pitched playback.
            float frac = float(v.position - double(i));
            // Past the last sample the clip blends towards silence. At position 2.25 the result is
            // 0.75 of sample 2 plus 0.25 of sample 3.
            float a = s[i], b = i + 1 < n ? s[i + 1] : 0.0f;
            float x = (a + (b - a) * frac) * g;
            for (int c = 0; c < channels_; ++c) out[size_t(f) * channels_ + c] += x;
            v.position += v.step;
        }
        // A clip that ends exactly with this block is freed now, so IsPlaying does not report it
        // until the next Mix.
        if (v.clip && size_t(v.position) >= n) v.clip = nullptr;
    }
    // Clamped only after summing, since several loud voices together can pass 1.
    for (size_t i = 0, m = size_t(frames) * channels_; i < m; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace rt
