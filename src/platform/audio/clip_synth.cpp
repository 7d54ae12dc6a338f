#include "platform/audio/clip_synth.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/math/vec.h"
#include "platform/services/log.h"

namespace rt {

// The clips keep the C library's sin, exp and pow (and a double phase): they are sound
// only, made once at start-up, and nothing in the game's state reads them.

namespace {

constexpr float kTwoPi = 2 * kPi;

// Small deterministic noise, so a clip is the same on every run.
struct Noise {
    uint32_t s = 0x9e3779b9u;
    float Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return float(s) / 2147483648.0f - 1.0f;
    }
};

struct Builder {
    int rate;
    std::vector<float> out;
    Builder(int r, float seconds) : rate(r), out(size_t(std::max(1.0f, seconds * r)), 0.0f) {}
    float t(size_t i) const { return float(i) / rate; }
    size_t n() const { return out.size(); }
    // Short fades at both ends so nothing clicks.
    void Finish(float peak) {
        float m = 0;
        for (float v : out) m = std::max(m, std::fabs(v));
        float g = m > 0 ? peak / m : 0;
        size_t fade = std::min(n() / 4, size_t(rate / 500));
        for (size_t i = 0; i < n(); ++i) {
            float f = 1;
            if (i < fade) f = float(i) / fade;
            if (n() - 1 - i < fade) f = std::min(f, float(n() - 1 - i) / fade);
            out[i] *= g * f;
        }
    }
};

// A sine whose frequency glides from f0 to f1 (exponentially) over the clip.
void Glide(Builder& b, float f0, float f1, float decay, float amp, float start = 0) {
    double phase = 0;
    float len = float(b.n()) / b.rate - start;
    for (size_t i = size_t(start * b.rate); i < b.n(); ++i) {
        float t = b.t(i) - start;
        float f = f0 * std::pow(f1 / f0, std::min(1.0f, t / len));
        phase += kTwoPi * f / b.rate;
        b.out[i] += amp * std::exp(-t * decay) * float(std::sin(phase));
    }
}

// Partials of a struck bell starting at `start` seconds.
void Bell(Builder& b, float f, float start, float decay, float amp) {
    const float ratios[] = {1.0f, 2.0f, 2.76f, 5.4f};
    const float gains[] = {1.0f, 0.45f, 0.3f, 0.12f};
    for (size_t i = size_t(start * b.rate); i < b.n(); ++i) {
        float t = b.t(i) - start;
        float v = 0;
        for (int k = 0; k < 4; ++k)
            v += gains[k] * std::exp(-t * decay * (1 + k * 0.6f)) *
                 std::sin(kTwoPi * f * ratios[k] * t);
        b.out[i] += amp * v;
    }
}

std::vector<float> Pop(int r) {  // soft bounce: a low sine dropping in pitch
    Builder b(r, 0.14f);
    Glide(b, 520, 180, 34, 1);
    Glide(b, 1040, 360, 60, 0.15f);
    b.Finish(0.8f);
    return b.out;
}

std::vector<float> Click(int r) {  // a dry tick
    Builder b(r, 0.035f);
    Noise nz;
    for (size_t i = 0; i < b.n(); ++i) {
        float t = b.t(i);
        b.out[i] = std::exp(-t * 260) * (0.6f * std::sin(kTwoPi * 2600 * t) + 0.4f * nz.Next());
    }
    b.Finish(0.7f);
    return b.out;
}

std::vector<float> Sparkle(int r) {  // diamond: three high bell notes, quickly one after another
    Builder b(r, 0.45f);
    Bell(b, 2093, 0.0f, 14, 1);
    Bell(b, 2637, 0.05f, 14, 0.8f);
    Bell(b, 3136, 0.10f, 12, 0.7f);
    b.Finish(0.6f);
    return b.out;
}

std::vector<float> Descend(int r) {  // game over: a hollow tone sliding down an octave and more
    Builder b(r, 0.9f);
    double phase = 0;
    for (size_t i = 0; i < b.n(); ++i) {
        float t = b.t(i);
        float f = 440 * std::pow(0.25f, t / 0.9f) * (1 + 0.01f * std::sin(kTwoPi * 6 * t));
        phase += kTwoPi * f / r;
        float s = std::sin(phase) + 0.33f * std::sin(3 * phase) + 0.2f * std::sin(5 * phase);
        b.out[i] = s * std::exp(-t * 2.2f) * std::min(1.0f, t * 60);
    }
    b.Finish(0.8f);
    return b.out;
}

std::vector<float> Whoosh(
    int r) {  // growth: noise swelling through a rising band, and a rising tone
    Builder b(r, 0.5f);
    Noise nz;
    float low = 0, band = 0;
    for (size_t i = 0; i < b.n(); ++i) {
        float t = b.t(i), u = t / 0.5f;
        // State-variable filter sweeping 400 Hz to 3 kHz.
        float fc = 400 * std::pow(7.5f, u);
        float k = 2 * std::sin(kPi * fc / r);
        float x = nz.Next();
        low += k * band;
        float high = x - low - 0.6f * band;
        band += k * high;
        float env = std::sin(kPi * u);
        b.out[i] = env * (band * 0.8f);
    }
    Glide(b, 300, 900, 3, 0.25f);
    b.Finish(0.6f);
    return b.out;
}

std::vector<float> Chime(int r) {  // perfect: a bright major chord struck at once
    Builder b(r, 0.7f);
    Bell(b, 1318.5f, 0, 6, 1);
    Bell(b, 1661.2f, 0.01f, 6, 0.6f);
    Bell(b, 1975.5f, 0.02f, 6, 0.5f);
    b.Finish(0.75f);
    return b.out;
}

std::vector<float> Knock(int r) {  // wheel tick: a short wooden knock
    Builder b(r, 0.06f);
    Noise nz;
    for (size_t i = 0; i < b.n(); ++i) {
        float t = b.t(i);
        b.out[i] =
            std::exp(-t * 90) * std::sin(kTwoPi * 820 * t) + 0.3f * std::exp(-t * 400) * nz.Next();
    }
    b.Finish(0.6f);
    return b.out;
}

}  // namespace

AudioClip SynthesizeClip(std::string_view name, int sampleRate) {
    AudioClip c;
    c.name = std::string(name);
    if (sampleRate < 8000 || sampleRate > 192000) sampleRate = kClipSampleRate;
    c.sampleRate = sampleRate;
    if (name == "playerBounce")
        c.samples = Pop(sampleRate);
    else if (name == "click")
        c.samples = Click(sampleRate);
    else if (name == "diamond")
        c.samples = Sparkle(sampleRate);
    else if (name == "gameOver")
        c.samples = Descend(sampleRate);
    else if (name == "perfectScale")
        c.samples = Whoosh(sampleRate);
    else if (name == "perfectSprite")
        c.samples = Chime(sampleRate);
    else if (name == "knotWheelOfFortune")
        c.samples = Knock(sampleRate);
    else
        log::Warning("audio: no clip named '" + c.name + "'");
    return c;
}

namespace {
// Every clip by name from the start, so a source can hold its clip before any sound is made;
// the samples come with the first sound device.
std::vector<AudioClip>& Library() {
    static std::vector<AudioClip> clips = [] {
        std::vector<AudioClip> v;
        v.reserve(std::size(kClipNames));
        for (std::string_view n : kClipNames) {
            AudioClip c;
            c.name = std::string(n);
            c.sampleRate = kClipSampleRate;
            v.push_back(std::move(c));
        }
        return v;
    }();
    return clips;
}
bool g_loaded = false;
}  // namespace

void ClipLibrary::LoadAll() {
    if (g_loaded) return;
    for (AudioClip& c : Library()) c = SynthesizeClip(c.name);
    g_loaded = true;
}

const AudioClip* ClipLibrary::Find(std::string_view name) {
    for (const AudioClip& c : Library())
        if (c.name == name) return &c;
    return nullptr;
}

const std::vector<AudioClip>& ClipLibrary::All() {
    LoadAll();
    return Library();
}

}  // namespace rt
