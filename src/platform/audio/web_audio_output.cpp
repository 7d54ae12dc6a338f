// The browser's side of rt::AudioOutput: a small Web Audio bridge. A script processor asks
// the mixer for each block of samples; the page has one thread, so the mixer needs no lock.
// Browsers start audio only after a user gesture: the page resumes the context on a tap.
#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <string>

#include "platform/audio/audio_output.h"
#include "platform/audio/clip_synth.h"
#include "platform/services/log.h"

namespace rt {

namespace {

AudioOutput* current = nullptr;
constexpr int kBlock = 1024;
float block[kBlock * 2];

// Returns the context's sample rate, or 0 when the browser has no Web Audio.
EM_JS(int, web_audio_open, (int frames), {
    var Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx) return 0;
    try {
        var ctx = new Ctx();
        var node = ctx.createScriptProcessor(frames, 0, 2);
        node.onaudioprocess = function(ev) {
            var out = ev.outputBuffer;
            var n = out.length;
            var ptr = Module._pogward_audio_mix(n) >> 2;
            var l = out.getChannelData(0), r = out.getChannelData(1);
            for (var i = 0; i < n; ++i) {
                l[i] = HEAPF32[ptr + 2 * i];
                r[i] = HEAPF32[ptr + 2 * i + 1];
            }
        };
        node.connect(ctx.destination);
        Module.pogwardAudio = {ctx : ctx, node : node};
        return ctx.sampleRate | 0;
    } catch (e) {
        return 0;
    }
});

EM_JS(void, web_audio_close, (), {
    var a = Module.pogwardAudio;
    if (!a) return;
    a.node.disconnect();
    a.node.onaudioprocess = null;
    a.ctx.close();
    Module.pogwardAudio = null;
});

}  // namespace

// Mixes `frames` stereo frames into the bridge's block and returns it (silence when closed).
extern "C" EMSCRIPTEN_KEEPALIVE float* pogward_audio_mix(int frames) {
    if (frames > kBlock) frames = kBlock;
    if (!current || !current->isOpen()) {
        for (int i = 0; i < frames * 2; ++i) block[i] = 0;
        return block;
    }
    current->mixer().Mix(block, frames);
    return block;
}

struct AudioOutput::Lock {
    explicit Lock(uint32_t) {}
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
    current = this;
    if (silent) {
        log::Info("audio: no sound device opened");
        return false;
    }
    ClipLibrary::LoadAll();  // before any sound is asked for, not during play
    const int rate = web_audio_open(kBlock);
    if (rate <= 0) {
        log::Warning("audio: this browser has no Web Audio, running silent");
        return false;
    }
    mixer_.Configure(rate, 2);
    device_ = 1;
    log::Info("audio: webaudio at " + std::to_string(rate) + " Hz, 2 channels");
    return true;
}

void AudioOutput::Close() {
    if (device_) web_audio_close();
    device_ = 0;
    mixer_.StopAll();
}

const char* AudioOutput::driver() const {
    return device_ ? "webaudio" : "";
}

void AudioOutput::Callback(void* self, uint8_t* stream, int len) {
    auto* out = static_cast<AudioOutput*>(self);
    out->mixer_.Mix(reinterpret_cast<float*>(stream), len / int(sizeof(float) * 2));
}

VoiceId AudioOutput::Play(const AudioClip* clip, float volume, float pitch) {
    if (!device_) return {};
    return mixer_.Play(clip, volume, pitch);
}
void AudioOutput::Stop(VoiceId v) {
    mixer_.Stop(v);
}
bool AudioOutput::IsPlaying(VoiceId v) const {
    return mixer_.IsPlaying(v);
}
void AudioOutput::SetVolume(VoiceId v, float volume) {
    mixer_.SetVolume(v, volume);
}
void AudioOutput::SetMasterVolume(float v) {
    mixer_.masterVolume = v;
}
void AudioOutput::SetMuted(bool m) {
    mixer_.muted = m;
}

}  // namespace rt

#endif  // __EMSCRIPTEN__
