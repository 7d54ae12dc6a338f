#include "app/replay_file.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "app/version.h"
#include "platform/services/message_text.h"
#include "platform/storage/atomic_file.h"

namespace {

constexpr std::string_view kMagic = "pogward-replay";
const char* const kCameras[] = {"normal", "invert", "ortho"};

template <class T>
std::string Num(T v) {
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

template <class T>
bool Read(std::string_view s, T& v) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ReadBool(std::string_view s, bool& v) {
    if (s != "0" && s != "1") return false;
    v = s == "1";
    return true;
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    while (!line.empty()) {
        size_t sp = line.find(' ');
        out.push_back(line.substr(0, sp));
        if (sp == std::string_view::npos) break;
        line.remove_prefix(sp + 1);
    }
    return out;
}

bool Unescape(std::string_view s, std::string& out) {
    return rt::UnescapePrefField(std::string(s), &out);
}

}  // namespace

std::string EncodeReplay(const Replay& r) {
    std::string s;
    s += std::string(kMagic) + " " + Num(kReplayFormatVersion) + "\n";
    s += "game " + rt::EscapePrefField(r.game) + "\n";
    s += "fps " + Num(r.fps) + "\n";
    s += "seed " + Num(r.seed) + "\n";
    s += "epoch " + Num(r.epoch) + "\n";
    s += "screen " + Num(r.width) + " " + Num(r.height) + " " + Num(r.dpi) + "\n";
    s += "device " + Num(r.apiLevel) + " " + (r.canVibrate ? "1" : "0") + "\n";
    s += "lang " + rt::EscapePrefField(r.language) + "\n";
    s += "kit " + (r.cohort ? rt::EscapePrefField(*r.cohort) : std::string("-")) + " " +
         (r.ads ? "1" : "0") + " " + (r.watchVideos ? "1" : "0") + " " + (r.consent ? "1" : "0") +
         "\n";
    s += "challenge " + Num(r.challenge) + " " +
         kCameras[r.camera >= 0 && r.camera < 3 ? r.camera : 0] + "\n";
    if (r.watch)
        s += "watch " + Num(r.watch->run) + " " + Num(r.watch->start) + " " +
             rt::EscapePrefField(r.watch->mode) + " " + Num(r.watch->level) + " " +
             Num(r.watch->score) + "\n";
    for (auto& [name, on] : r.flags)
        s += "flag " + rt::EscapePrefField(name) + (on ? " 1\n" : " 0\n");
    for (auto& [key, value] : r.prefs) {
        const std::string k = rt::EscapePrefField(key);
        if (auto* i = std::get_if<int>(&value))
            s += "pref i " + k + " " + Num(*i) + "\n";
        else if (auto* f = std::get_if<float>(&value))
            s += "pref f " + k + " " + Num(*f) + "\n";
        else
            s += "pref s " + k + " " + rt::EscapePrefField(std::get<std::string>(value)) + "\n";
    }
    for (const ReplayGhostPoint& g : r.ghost)
        s += "ghost " + Num(g.t) + " " + Num(g.x) + " " + Num(g.y) + " " + Num(g.z) + "\n";
    s += r.tape->Encode();
    char crc[16];
    std::snprintf(crc, sizeof crc, "%08x", rt::Crc32(s));
    s += "end " + Num(r.tape->frames()) + " " + crc + "\n";
    return s;
}

namespace {

// The header lines in their order; each parses its fields into the replay.
struct HeaderParser {
    Replay& r;
    bool Line(std::string_view key, const std::vector<std::string_view>& f) {
        const size_t n = f.size();
        if (key == "game") return n == 2 && Unescape(f[1], r.game);
        if (key == "fps") return n == 2 && Read(f[1], r.fps) && r.fps >= 1 && r.fps <= 1000;
        if (key == "seed") return n == 2 && Read(f[1], r.seed);
        if (key == "epoch") return n == 2 && Read(f[1], r.epoch);
        if (key == "screen")
            return n == 4 && Read(f[1], r.width) && Read(f[2], r.height) && Read(f[3], r.dpi) &&
                   r.width > 0 && r.height > 0 && r.width <= 16384 && r.height <= 16384 &&
                   std::isfinite(r.dpi) && r.dpi > 0;
        if (key == "device")
            return n == 3 && Read(f[1], r.apiLevel) && ReadBool(f[2], r.canVibrate);
        if (key == "lang") return n == 2 && Unescape(f[1], r.language) && !r.language.empty();
        if (key == "kit") {
            if (n != 5) return false;
            if (f[1] != "-") {
                std::string c;
                if (!Unescape(f[1], c)) return false;
                r.cohort = c;
            }
            return ReadBool(f[2], r.ads) && ReadBool(f[3], r.watchVideos) &&
                   ReadBool(f[4], r.consent);
        }
        if (key == "challenge") {
            if (n != 3 || !Read(f[1], r.challenge) || r.challenge < -1 || r.challenge > 79)
                return false;
            for (int i = 0; i < 3; ++i)
                if (f[2] == kCameras[i]) return r.camera = i, true;
            return false;
        }
        return false;
    }
};

constexpr std::string_view kHeaderOrder[] = {"game",   "fps",  "seed", "epoch",    "screen",
                                             "device", "lang", "kit",  "challenge"};

ReplayProblem Damaged(std::string& error, int line, const std::string& what) {
    error = "damaged replay: line " + std::to_string(line) + ": " + what;
    return ReplayProblem::Damaged;
}

}  // namespace

ReplayProblem DecodeReplay(std::string_view text, Replay& out, std::string& error) {
    out = Replay{};
    const size_t firstEnd = text.find('\n');
    const std::string_view first = text.substr(0, firstEnd);
    if (first.substr(0, kMagic.size() + 1) != std::string(kMagic) + " ") {
        error = "not a replay file";
        return ReplayProblem::NotAReplay;
    }
    int format = 0;
    if (!Read(first.substr(kMagic.size() + 1), format) || format < 1) {
        error = "not a replay file";
        return ReplayProblem::NotAReplay;
    }
    if (format != kReplayFormatVersion) {
        error = "a replay of format " + std::to_string(format) + "; this game reads format " +
                std::to_string(kReplayFormatVersion);
        return ReplayProblem::OtherVersion;
    }
    if (text.size() > kMaxReplayBytes) return Damaged(error, 1, "too large for a replay");
    // The end line and its checksum first: a truncated or altered file is refused whole.
    if (text.empty() || text.back() != '\n') return Damaged(error, 0, "truncated (no end line)");
    const size_t lastStart = text.rfind('\n', text.size() - 2) + 1;
    const std::string_view body = text.substr(0, lastStart);
    const auto endFields = Fields(text.substr(lastStart, text.size() - 1 - lastStart));
    long long frames = 0;
    unsigned crc = 0;
    if (endFields.size() != 3 || endFields[0] != "end" || !Read(endFields[1], frames) ||
        frames < 0 || endFields[2].size() != 8 ||
        std::from_chars(endFields[2].data(), endFields[2].data() + 8, crc, 16).ptr !=
            endFields[2].data() + 8)
        return Damaged(error, 0, "truncated (no end line)");
    if (rt::Crc32(std::string(body)) != crc) return Damaged(error, 0, "checksum mismatch");

    HeaderParser header{out};
    size_t headerAt = 0;
    int lineNo = 1;
    std::string_view rest = body.substr(firstEnd + 1);
    while (!rest.empty()) {
        const size_t nl = rest.find('\n');
        const std::string_view line = rest.substr(0, nl);
        rest.remove_prefix(nl + 1);
        ++lineNo;
        const auto f = Fields(line);
        const std::string_view key = f.empty() ? std::string_view() : f[0];
        if (headerAt < std::size(kHeaderOrder)) {
            if (key != kHeaderOrder[headerAt])
                return Damaged(error, lineNo,
                               "expected '" + std::string(kHeaderOrder[headerAt]) + "'");
            if (!header.Line(key, f))
                return Damaged(error, lineNo, "bad '" + std::string(key) + "' line");
            ++headerAt;
            if (key == "fps") out.tape = std::make_shared<rt::InputTape>(1.0 / out.fps);
            continue;
        }
        if (key == "watch") {
            ReplayWatch w;
            if (out.watch || f.size() != 6 || !Read(f[1], w.run) || w.run < 0 ||
                !Read(f[2], w.start) || !std::isfinite(w.start) || w.start < 0 ||
                !Unescape(f[3], w.mode) || !Read(f[4], w.level) || !Read(f[5], w.score))
                return Damaged(error, lineNo, "bad 'watch' line");
            out.watch = w;
            continue;
        }
        if (key == "ghost") {
            ReplayGhostPoint g;
            if (f.size() != 5 || !Read(f[1], g.t) || !Read(f[2], g.x) || !Read(f[3], g.y) ||
                !Read(f[4], g.z) || !std::isfinite(g.t) || !std::isfinite(g.x) ||
                !std::isfinite(g.y) || !std::isfinite(g.z) || g.t < 0 ||
                (!out.ghost.empty() && g.t < out.ghost.back().t))
                return Damaged(error, lineNo, "bad 'ghost' line");
            out.ghost.push_back(g);
            continue;
        }
        if (key == "flag") {
            std::string name;
            bool on = false;
            if (f.size() != 3 || !Unescape(f[1], name) || !ReadBool(f[2], on))
                return Damaged(error, lineNo, "bad 'flag' line");
            out.flags.emplace_back(name, on);
            continue;
        }
        if (key == "pref") {
            std::string k, s;
            if (f.size() != 4 || !Unescape(f[2], k) || k.empty())
                return Damaged(error, lineNo, "bad 'pref' line");
            int i = 0;
            float v = 0;
            if (f[1] == "i" && Read(f[3], i))
                out.prefs[k] = i;
            else if (f[1] == "f" && Read(f[3], v))
                out.prefs[k] = v;
            else if (f[1] == "s" && Unescape(f[3], s))
                out.prefs[k] = s;
            else
                return Damaged(error, lineNo, "bad 'pref' line");
            continue;
        }
        std::string why;
        if (!out.tape->ParseLine(line, why)) return Damaged(error, lineNo, why);
    }
    if (headerAt < std::size(kHeaderOrder))
        return Damaged(error, lineNo,
                       "header ends before '" + std::string(kHeaderOrder[headerAt]) + "'");
    out.tape->SetFrames(frames);
    if (out.game != Version()) {
        error = "recorded by pogward " + rt::QuotedForMessage(out.game) + "; this is pogward " +
                Version();
        return ReplayProblem::OtherVersion;
    }
    return ReplayProblem::None;
}

ReplayProblem LoadReplay(const std::string& path, Replay& out, std::string& error) {
    // A huge file is no replay of ours; it is not read into memory to find that out.
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec) &&
        std::filesystem::file_size(path, ec) > kMaxReplayBytes && !ec) {
        error = rt::QuotedForMessage(path) + ": damaged replay: too large for a replay";
        return ReplayProblem::Damaged;
    }
    std::string why;
    auto text = rt::ReadWholeFile(path, &why);
    if (!text) {
        error = why.empty() ? path + ": cannot be read: no such file" : why;
        return ReplayProblem::NotAReplay;
    }
    const ReplayProblem p = DecodeReplay(*text, out, why);
    if (p != ReplayProblem::None) error = rt::QuotedForMessage(path) + ": " + why;
    return p;
}
