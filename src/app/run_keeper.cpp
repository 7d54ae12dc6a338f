#include "app/run_keeper.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "gameplay/ghost.h"
#include "gameplay/run_result.h"
#include "platform/input/input.h"
#include "platform/runtime/world.h"
#include "platform/services/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/data_dir.h"

namespace fs = std::filesystem;

namespace {

// The watch line sits in the header, well within the first lines.
constexpr size_t kHeadBytes = 2048;

bool Kept(const std::string& mode) {
    return mode == "endless" || mode == "race";
}

// The watch line of a kept file, read from its head only: files can be long.
std::optional<ReplayWatch> ReadWatch(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::string head(kHeadBytes, '\0');
    in.read(head.data(), head.size());
    head.resize(size_t(in.gcount()));
    const size_t at = head.find("\nwatch ");
    if (at == std::string::npos) return std::nullopt;
    const size_t end = head.find('\n', at + 1);
    if (end == std::string::npos) return std::nullopt;
    ReplayWatch w;
    char mode[32] = {};
    if (std::sscanf(head.substr(at + 1, end - at - 1).c_str(), "watch %d %lf %31s %d %d", &w.run,
                    &w.start, mode, &w.level, &w.score) != 5)
        return std::nullopt;
    w.mode = mode;
    return w;
}

}  // namespace

RunKeeper::RunKeeper(std::string folder, const Replay& session)
    : folder_(std::move(folder)), session_(session) {
    listening_ = this;
    RunResults::onRunEnded.AddListener(&RunKeeper::Hear);
    Scan();
}

RunKeeper::~RunKeeper() {
    RunResults::onRunEnded.RemoveListener(&RunKeeper::Hear);
    if (listening_ == this) listening_ = nullptr;
}

std::string RunKeeper::LastPath(const std::string& folder) {
    return folder + "/last.replay";
}

std::string RunKeeper::BestPath(const std::string& folder, const std::string& mode, int level) {
    return folder + "/best-" + mode + "-" + std::to_string(level) + ".replay";
}

std::vector<GhostSample> RunKeeper::Ghost(const std::string& folder, int level) {
    std::vector<GhostSample> path;
    Replay r;
    std::string error;
    if (LoadReplay(BestPath(folder, "endless", level), r, error) != ReplayProblem::None) {
        if (error.find("no such file") == std::string::npos)
            rt::log::Warning("replays: no ghost: " + error);
        return path;
    }
    path.reserve(r.ghost.size());
    for (const ReplayGhostPoint& g : r.ghost) path.push_back({g.t, {g.x, g.y, g.z}});
    return path;
}

int RunKeeper::BestScore(const std::string& mode, int level) const {
    auto it = best_.find({mode, level});
    return it == best_.end() ? -1 : it->second;
}

void RunKeeper::Scan() {
    std::error_code ec;
    if (!fs::is_directory(folder_, ec)) return;
    rt::RemoveStaleTemporaries(LastPath(folder_));
    for (const auto& e : fs::directory_iterator(folder_, ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("best-", 0) != 0 || e.path().extension() != ".replay") continue;
        rt::RemoveStaleTemporaries(e.path().string());
        auto w = ReadWatch(e.path());
        if (w && Kept(w->mode) && e.path() == fs::path(BestPath(folder_, w->mode, w->level)))
            best_[{w->mode, w->level}] = w->score;
        else
            best_[{"?" + name, 0}] = -1;  // unreadable: a new run replaces it, none counts it
    }
}

void RunKeeper::Hear(const RunResult& r) {
    if (listening_) listening_->OnRunEnded(r);
}

void RunKeeper::OnRunEnded(const RunResult& r) {
    const int index = runs_++;
    Replay kept = session_;  // shares the tape: its frames so far are what gets written
    const double now = rt::World::Current() ? rt::World::Get().clock().realTime : 0.0;
    ReplayWatch w;
    w.run = index;
    w.start = std::max(0.0, now - r.seconds);
    w.mode = r.mode;
    w.level = r.level;
    w.score = r.score;
    kept.watch = w;
    if (GhostRecorder::instance)
        for (const GhostSample& g : GhostRecorder::instance->samples())
            kept.ghost.push_back({g.t, g.p.x, g.p.y, g.p.z});
    const std::string text = EncodeReplay(kept);
    if (text.size() > kMaxReplayBytes) {
        rt::log::Warning("replays: this session is too long to keep as a replay");
        return;
    }
    std::string why;
    if (!rt::EnsureFolder(folder_, &why)) {
        error_ = why;
        rt::log::Warning("replays: " + why);
        return;
    }
    Write(LastPath(folder_), text);
    if (!Kept(r.mode) || r.score <= BestScore(r.mode, r.level)) return;
    if (Write(BestPath(folder_, r.mode, r.level), text)) {
        best_[{r.mode, r.level}] = r.score;
        ++bestWrites_;
        DropOldLevels(r.mode);
    }
}

bool RunKeeper::Write(const std::string& path, const std::string& text) {
    std::string why;
    if (rt::WriteFileAtomically(path, text, &why)) return true;
    error_ = why;
    rt::log::Warning("replays: " + why);
    return false;
}

void RunKeeper::DropOldLevels(const std::string& mode) {
    int count = 0;
    for (auto& [key, score] : best_) count += key.first == mode ? 1 : 0;
    while (count > kMaxLevels) {
        auto lowest = best_.end();
        for (auto it = best_.begin(); it != best_.end(); ++it)
            if (it->first.first == mode &&
                (lowest == best_.end() || it->first.second < lowest->first.second))
                lowest = it;
        std::error_code ec;
        fs::remove(BestPath(folder_, mode, lowest->first.second), ec);
        best_.erase(lowest);
        --count;
    }
}
