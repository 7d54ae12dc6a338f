#include "platform/audio/clip_synth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rt {
namespace {

TEST(ClipSynth, EveryEffectIsShortAudibleAndInRange) {
    for (std::string_view name : kClipNames) {
        AudioClip c = SynthesizeClip(name);
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(c.name, name);
        ASSERT_FALSE(c.samples.empty());
        EXPECT_LE(c.length(), 1.0f);
        double sum = 0;
        float peak = 0;
        for (float s : c.samples) {
            ASSERT_TRUE(std::isfinite(s));
            sum += double(s) * s;
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.3f);
        EXPECT_GT(std::sqrt(sum / c.samples.size()), 0.02);  // not silent
        // Starts and ends quietly, so it never clicks.
        EXPECT_LT(std::fabs(c.samples.front()), 0.01f);
        EXPECT_LT(std::fabs(c.samples.back()), 0.05f);
    }
}

TEST(ClipSynth, SameNameSameSamplesAndDistinctEffects) {
    for (std::string_view name : kClipNames)
        EXPECT_EQ(SynthesizeClip(name).samples, SynthesizeClip(name).samples) << name;
    EXPECT_NE(SynthesizeClip("click").samples, SynthesizeClip("knotWheelOfFortune").samples);
    EXPECT_EQ(SynthesizeClip("perfectSprite", 24000).sampleRate, 24000);
}

TEST(ClipSynth, LibraryFindsEveryNameAndNothingElse) {
    for (std::string_view name : kClipNames) {
        const AudioClip* c = ClipLibrary::Find(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c, ClipLibrary::Find(name));  // the same clip each time
    }
    EXPECT_EQ(ClipLibrary::Find("fanfare"), nullptr);
    EXPECT_TRUE(SynthesizeClip("fanfare").samples.empty());
}

// A source takes its clip by name before any sound device is open; the samples synthesized
// later reach it through the same clip.
TEST(ClipSynth, AClipFoundBeforeLoadingGetsItsSamplesInPlace) {
    const AudioClip* before = ClipLibrary::Find("diamond");
    ASSERT_NE(before, nullptr);
    ClipLibrary::LoadAll();
    EXPECT_EQ(ClipLibrary::Find("diamond"), before);
    EXPECT_EQ(before->samples, SynthesizeClip("diamond").samples);
    EXPECT_FALSE(before->samples.empty());
    for (const AudioClip& c : ClipLibrary::All()) EXPECT_FALSE(c.samples.empty()) << c.name;
}

}  // namespace
}  // namespace rt
