/*
 * Checks the mixer with clips that hold one constant value, so an expected output sample is simple
 * arithmetic on volumes, wherever the voice stands in its clip. The tests start voices, pull
 * frames by hand through MixFrames, and then look at samples or ask which voices still play. No
 * device or real clock takes part: the count of frames mixed is what measures time.
 */
#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace rt {
namespace {

AudioClip Constant(float v, int n, int rate = 48000) {
    AudioClip c;
    c.name = "constant";
    c.sampleRate = rate;
    c.samples.assign(size_t(n), v);
    return c;
}

// The buffer is filled with -9, which clamped output cannot contain, so a sample that Mix failed
// to write would show up.
std::vector<float> MixFrames(Mixer& m, int frames) {
    std::vector<float> out(size_t(frames) * m.channels(), -9.0f);
    m.Mix(out.data(), frames);
    return out;
}

TEST(Mixer, OverlappingVoicesSumAndClamp) {
    Mixer m(48000, 2);
    AudioClip a = Constant(0.3f, 100), b = Constant(0.2f, 50);
    m.Play(&a);
    m.Play(&b, 0.5f);
    auto out = MixFrames(m, 120);
    EXPECT_FLOAT_EQ(out[0], 0.4f);        // 0.3 + 0.5 * 0.2
    EXPECT_FLOAT_EQ(out[1], 0.4f);        // same on the second channel
    EXPECT_FLOAT_EQ(out[2 * 60], 0.3f);   // the short one has ended
    EXPECT_FLOAT_EQ(out[2 * 110], 0.0f);  // both have ended, silence written
    EXPECT_EQ(m.activeVoices(), 0);

    AudioClip loud = Constant(0.6f, 10), neg = Constant(-0.9f, 10);
    m.Play(&loud);
    m.Play(&loud);
    EXPECT_FLOAT_EQ(MixFrames(m, 1)[0], 1.0f);
    // The loud voices still have nine frames left and would otherwise add their 1.2 to the -1.8
    // expected next.
    m.StopAll();
    m.Play(&neg);
    m.Play(&neg);
    EXPECT_FLOAT_EQ(MixFrames(m, 1)[0], -1.0f);
}

TEST(Mixer, MasterVolumeMuteAndPerVoiceVolume) {
    Mixer m(48000, 1);
    AudioClip a = Constant(0.5f, 1000);
    VoiceId v = m.Play(&a, 0.8f);
    // 0.5 * 0.8 * 0.5 gives 0.2; with the voice at 0.4 it gives 0.1.
    m.masterVolume = 0.5f;
    EXPECT_FLOAT_EQ(MixFrames(m, 1)[0], 0.2f);
    m.SetVolume(v, 0.4f);
    EXPECT_FLOAT_EQ(MixFrames(m, 1)[0], 0.1f);
    m.muted = true;
    EXPECT_FLOAT_EQ(MixFrames(m, 1)[0], 0.0f);
    EXPECT_TRUE(m.IsPlaying(v));  // muted voices keep their place in time
    m.muted = false;
    m.Stop(v);
    EXPECT_FALSE(m.IsPlaying(v));
    EXPECT_FLOAT_EQ(MixFrames(m, 1)[0], 0.0f);
}

TEST(Mixer, PitchAndRateChangeTheLength) {
    Mixer m(48000, 1);
    AudioClip a = Constant(0.5f, 480);
    // At pitch 2 the 480 samples last 240 frames: the voice is alive after 239 and gone after 241.
    VoiceId fast = m.Play(&a, 1, 2);
    MixFrames(m, 239);
    EXPECT_TRUE(m.IsPlaying(fast));
    MixFrames(m, 2);
    EXPECT_FALSE(m.IsPlaying(fast));

    AudioClip low = Constant(0.5f, 240, 24000);  // half the output rate: twice as long
    // 240 samples at 24000 last 480 frames at 48000, so 470 is just short of the end and 490 is
    // past it.
    VoiceId v = m.Play(&low);
    MixFrames(m, 470);
    EXPECT_TRUE(m.IsPlaying(v));
    MixFrames(m, 20);
    EXPECT_FALSE(m.IsPlaying(v));
}

TEST(Mixer, FullVoicesStealTheOldestAndBadValuesAreTamed) {
    Mixer m(48000, 1);
    AudioClip a = Constant(0.01f, 100000);
    VoiceId first = m.Play(&a);
    VoiceId second = m.Play(&a);
    for (int i = 2; i < Mixer::kVoices; ++i) m.Play(&a);
    // Every voice is taken by now, so this one has to replace another.
    VoiceId extra = m.Play(&a);
    EXPECT_TRUE(extra);
    EXPECT_FALSE(m.IsPlaying(first));
    EXPECT_TRUE(m.IsPlaying(second));
    EXPECT_EQ(m.activeVoices(), Mixer::kVoices);
    m.StopAll();

    const float nan = std::numeric_limits<float>::quiet_NaN();
    VoiceId v = m.Play(&a, nan, nan);  // silent, normal speed
    EXPECT_FLOAT_EQ(MixFrames(m, 1)[0], 0.0f);
    EXPECT_TRUE(m.IsPlaying(v));
    m.StopAll();
    m.Play(&a, 7, 0);  // volume 1, slowest pitch: still moves forward
    EXPECT_FLOAT_EQ(MixFrames(m, 1)[0], 0.01f);

    // With nothing to play, the returned id tests false, as does asking about a default id.
    AudioClip empty;
    EXPECT_FALSE(m.Play(&empty));
    EXPECT_FALSE(m.Play(nullptr));
    EXPECT_FALSE(m.IsPlaying(VoiceId{}));
}

}  // namespace
}  // namespace rt
