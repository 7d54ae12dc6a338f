#include "platform/services/log.h"

#include <chrono>
#include <cstdio>
#include <mutex>

namespace rt::log {
namespace {

struct State {
    std::mutex mutex;
    FILE* file = nullptr;
    LogLevel minLevel = LogLevel::Info;
    bool quiet = false;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

State& S() {
    static State s;
    return s;
}

// Touch the state during static start-up so the clock starts with the program.
[[maybe_unused]] State& startupState = S();

const char* Name(LogLevel l) {
    switch (l) {
        case LogLevel::Debug:
            return "DEBUG";
        case LogLevel::Info:
            return "INFO";
        case LogLevel::Warning:
            return "WARN";
        default:
            return "ERROR";
    }
}

}  // namespace

void OpenFile(const std::string& path) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = std::fopen(path.c_str(), "a");
    if (s.file)
        std::setvbuf(s.file, nullptr, _IOLBF, 0);
    else if (!s.quiet)
        std::fprintf(stderr, "cannot open log file %s; logging to stderr only\n", path.c_str());
}

void CloseFile() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void SetMinLevel(LogLevel l) {
    std::lock_guard lock(S().mutex);
    S().minLevel = l;
}

void SetQuiet(bool quiet) {
    std::lock_guard lock(S().mutex);
    S().quiet = quiet;
}

void Write(LogLevel l, const std::string& line) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - s.start).count();
    char head[48];
    std::snprintf(head, sizeof head, "[%9.3f] %-5s ", t, Name(l));
    if (s.file) {
        std::fputs(head, s.file);
        std::fputs(line.c_str(), s.file);
        std::fputc('\n', s.file);
    }
    if (!s.quiet && l >= s.minLevel) std::fprintf(stderr, "%s%s\n", head, line.c_str());
}

}  // namespace rt::log
