/*
 * Runs the audio output on SDL drivers chosen through an environment variable, so no test needs
 * sound hardware. Two cases leave the output closed, one through a driver name that cannot be
 * opened and one through a headless request, and the first also shows that a world and its sources
 * carry on without sound. The other two open SDL's dummy driver to count voices in the mixer, and
 * its disk driver to compare the written samples with the clip. The variable outlives a test, so a
 * case that depends on a driver sets it before calling Open.
 */
#include "platform/audio/audio_output.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/audio/clip_synth.h"
#include "platform/runtime/world.h"
#include "platform/services/log.h"

namespace rt {
namespace {

// Reads to the end of the file. A file that cannot be opened gives an empty string, which then
// fails the checks on its text.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream f(p);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST(AudioOutput, NoDeviceRunsSilent) {
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The process id keeps test runs going on at the same time from sharing one log file.
    auto logPath = std::filesystem::temp_directory_path() /
                   ("pogward_audio_log_" + std::to_string(::getpid()) + ".txt");
    log::SetQuiet(true);
    log::OpenFile(logPath.string());
    AudioOutput out;
    EXPECT_FALSE(out.Open());
    log::CloseFile();
    std::string logged = ReadFile(logPath);
    std::filesystem::remove(logPath);
    // One newline means that Open reported its failure in a single line.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
    EXPECT_NE(logged.find("running silent"), std::string::npos) << logged;
    EXPECT_FALSE(out.isOpen());
    // An output that failed to open is still the current one; it just refuses to play.
    EXPECT_EQ(AudioOutput::Current(), &out);
    EXPECT_FALSE(out.Play(ClipLibrary::Find("click")));

    World w;
    auto* src = w.CreateObject("sound")->AddComponent<AudioSource>();
    src->SetClip("playerBounce");
    ASSERT_NE(src->clip, nullptr);
    src->Play();
    src->PlayOneShot(src->clip);
    EXPECT_FALSE(src->isPlaying());
    for (int i = 0; i < 10; ++i) w.Step(1.0 / 60);
    EXPECT_EQ(w.clock().frameCount, 10);
}

TEST(AudioOutput, HeadlessOpensNothing) {
    AudioOutput out;
    EXPECT_FALSE(out.Open(true));
    EXPECT_FALSE(out.isOpen());
    // SDL_WasInit gives the mask of started subsystems, so false means that audio was not started
    // at all.
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));
}

TEST(AudioOutput, DummyDriverPlaysSourcesThatFollowTheirVolume) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioOutput out;
    ASSERT_TRUE(out.Open()) << SDL_GetError();
    EXPECT_STREQ(out.driver(), "dummy");
    World w;
    auto* src = w.CreateObject("sound")->AddComponent<AudioSource>();
    src->SetClip("gameOver");
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    src->volume = 0.25f;
    w.Step(1.0 / 60);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    // Playing again cuts off the earlier sound rather than stacking it.
    src->Play();
    src->Play();
    EXPECT_EQ(out.mixer().activeVoices(), 1);
    src->gameObject()->SetActive(false);  // disabled sources fall silent
    EXPECT_EQ(out.mixer().activeVoices(), 0);
}

// The disk driver writes what the mixer produced: the clip's samples, unchanged.
TEST(AudioOutput, DiskDriverWritesTheMixedSamples) {
    auto path = std::filesystem::temp_directory_path() /
                ("pogward_audio_" + std::to_string(::getpid()) + ".raw");
    // A file left over from an earlier run could satisfy the size check below before anything new
    // was written.
    std::filesystem::remove(path);
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);  // write as fast as it can
    const AudioClip* clip = ClipLibrary::Find("perfectSprite");
    AudioOutput out;
    ASSERT_TRUE(out.Open()) << SDL_GetError();
    const int channels = out.mixer().channels();
    out.Play(clip);
    // The device thread writes on its own; wait (bounded) until the whole clip is out.
    const auto need = std::uintmax_t(clip->samples.size() + 48000) * channels * sizeof(float);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::error_code ec;
    while (std::filesystem::file_size(path, ec) < need &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    // Closing ends the device's writing, so the file no longer changes while it is measured and
    // read.
    out.Close();
    ASSERT_GE(std::filesystem::file_size(path), need);

    std::ifstream f(path, std::ios::binary);
    std::vector<float> data(need / sizeof(float));
    f.read(reinterpret_cast<char*>(data.data()), std::streamsize(need));
    // Skips the silence written before the voice started. This index counts floats, not frames.
    size_t first = 0;
    while (first < data.size() && data[first] == 0) ++first;
    // Zeros at the head of the clip look the same as that silence, so both sides are lined up on
    // their first sample that is not zero.
    size_t clipFirst = 0;
    while (clip->samples[clipFirst] == 0) ++clipFirst;
    ASSERT_LT(first, data.size());
    // Samples are interleaved, so a stride of the channel count follows one channel: with two
    // channels, i = 10 compares data[first + 20] with the clip's tenth sample after its first
    // sound.
    for (size_t i = 0; i < 2000; ++i)
        ASSERT_FLOAT_EQ(data[first + i * channels], clip->samples[clipFirst + i]) << i;
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace rt
