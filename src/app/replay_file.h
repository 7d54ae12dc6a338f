#pragma once
// A replay: everything a run depends on (game version, frame rate, seed, the calendar start,
// the device stand-ins, the publisher kit's answers, the chosen challenge, build flags and
// every stored value at the start, which carry the level, mode, character, skin and upgrade)
// and then its input tape. Text, one item a line:
//
//   pogward-replay 1
//   game 0.9.0
//   fps 60
//   seed 42
//   epoch 1767225600
//   screen 540 960 320
//   device 33 1                api level, can vibrate
//   lang en
//   kit - 0 1 0                cohort ('-': none), ads, watch videos, consent
//   challenge -1 normal
//   watch 2 31.5 endless 3 420 one run to watch: its index, start (seconds), mode, level, score
//   flag NAME 1                any number of these
//   pref i KEY 42              the store, typed i, f or s, fields escaped as in the store file
//   ghost 0.05 0 1.2 3.5       the watched run's ball path: game seconds, then x y z
//   ...the input tape's lines...
//   end <frames> <crc32 of everything above, 8 hex digits>
//
// The header comes first and in this order. Files are read whole and checked before use.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input/input_tape.h"
#include "platform/storage/pref_codec.h"

inline constexpr int kReplayFormatVersion = 1;
// Far more than an hour of play at 60 frames a second, window steps included.
inline constexpr size_t kMaxReplayBytes = 32u << 20;

// The run a kept replay is about; the frames before it replay the session that led there.
struct ReplayWatch {
    int run = 0;       // 0 is the session's first run
    double start = 0;  // real seconds since the recording began
    std::string mode;  // as the summary names it
    int level = 0;
    int score = 0;
    bool operator==(const ReplayWatch&) const = default;
};

struct ReplayGhostPoint {
    float t = 0, x = 0, y = 0, z = 0;
};

struct Replay {
    std::string game;  // the version that recorded it
    int fps = 60;
    uint64_t seed = 1;
    int64_t epoch = 0;  // calendar seconds at the start
    int width = 540, height = 960;
    float dpi = 320;
    int apiLevel = 33;
    bool canVibrate = true;
    std::string language = "en";
    std::optional<std::string> cohort;
    bool ads = false, watchVideos = true, consent = false;
    int challenge = -1;  // below 0: none chosen
    int camera = 0;      // CHALLENGE_CAMERA
    std::optional<ReplayWatch> watch;
    std::vector<std::pair<std::string, bool>> flags;
    rt::PrefMap prefs;
    std::vector<ReplayGhostPoint> ghost;  // in time order
    std::shared_ptr<rt::InputTape> tape = std::make_shared<rt::InputTape>();
};

enum class ReplayProblem { None, NotAReplay, OtherVersion, Damaged };

std::string EncodeReplay(const Replay& r);
// Fills `out` from a whole file; on failure says what (`error`: one line without the file
// name) and which kind of problem it is.
ReplayProblem DecodeReplay(std::string_view text, Replay& out, std::string& error);
// Reads and decodes `path`; `error` is one line naming the file.
ReplayProblem LoadReplay(const std::string& path, Replay& out, std::string& error);
