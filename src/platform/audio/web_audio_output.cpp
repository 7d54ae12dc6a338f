// The browser's side of rt::AudioOutput: a small Web Audio bridge. The mixer runs on the
// page's one thread when the sound asks for a block, so it needs no lock.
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
constexpr int kWorkletBlock = 512;  // four queued: about 46 ms at 44.1 kHz
float block[kBlock * 2];

// Returns the context's sample rate, or 0 when the browser has no Web Audio. The mixing runs
// on the page's thread either way; an AudioWorklet (where the page is a secure context) only
// plays it, a script processor (elsewhere) asks for each block itself.
EM_JS(int, web_audio_open, (int frames), {
    var Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx) return 0;
    // The audio thread's side: plays the blocks the page mixes, interleaved stereo, and keeps
    // four of them queued or asked for. A late block leaves a gap of silence, never old sound.
    var worklet =
        "class P extends AudioWorkletProcessor {" +
        "constructor() { super(); this.q = []; this.at = 0; this.asked = 0;" +
        "  this.port.onmessage = (e) => { this.q.push(e.data); this.asked--; }; }" +
        "process(inputs, outputs) {" +
        "  const l = outputs[0][0], r = outputs[0][1] || l; let i = 0;" +
        "  while (i < l.length && this.q.length) {" + "    const b = this.q[0];" +
        "    for (; i < l.length && this.at < b.length; ++i, this.at += 2) {" +
        "      l[i] = b[this.at]; r[i] = b[this.at + 1]; }" +
        "    if (this.at >= b.length) { this.q.shift(); this.at = 0; } }" +
        "  while (this.q.length + this.asked < 4) { this.port.postMessage(0); this.asked++; }" +
        "  return true; } }" + "registerProcessor('pogward-mixer', P);";
    function mixed(n) {
        var ptr = Module._pogward_audio_mix(n) >> 2;
        return HEAPF32.slice(ptr, ptr + 2 * n);
    }
    try {
        var ctx = new Ctx();
        var a = Module.pogwardAudio = {ctx : ctx, node : null};
        if (ctx.audioWorklet && window.AudioWorkletNode) {
            var url = URL.createObjectURL(new Blob([worklet], {
                type:
                    "text/javascript"
            }));
            ctx.audioWorklet.addModule(url)
                .then(function() {
                    if (Module.pogwardAudio != a) return;  // closed meanwhile
                    var node =
                        new AudioWorkletNode(ctx, "pogward-mixer", {outputChannelCount : [2]});
                    node.port.onmessage = function() {
                        var b = mixed(frames);
                        node.port.postMessage(b, [b.buffer]);
                    };
                    node.connect(ctx.destination);
                    a.node = node;
                })
                .catch(function(e) { console.warn("pogward: no sound: " + e); });
            return ctx.sampleRate | 0;
        }
        var node = ctx.createScriptProcessor(1024, 0, 2);
        node.onaudioprocess = function(ev) {
            var out = ev.outputBuffer;
            var n = out.length;
            var b = mixed(n);
            var l = out.getChannelData(0), r = out.getChannelData(1);
            for (var i = 0; i < n; ++i) {
                l[i] = b[2 * i];
                r[i] = b[2 * i + 1];
            }
        };
        node.connect(ctx.destination);
        a.node = node;
        return ctx.sampleRate | 0;
    } catch (e) {
        return 0;
    }
});

EM_JS(void, web_audio_close, (), {
    var a = Module.pogwardAudio;
    if (!a) return;
    Module.pogwardAudio = null;
    if (a.node) {
        a.node.disconnect();
        a.node.onaudioprocess = null;
        if (a.node.port) a.node.port.onmessage = null;
    }
    a.ctx.close();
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
    const int rate = web_audio_open(kWorkletBlock);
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
