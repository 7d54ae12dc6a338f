#include "platform/services/log.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/storage/safe_open.h"

namespace rt::log {
namespace {

struct State {
    std::mutex mutex;
    FILE* file = nullptr;
    std::string path;
    size_t bytes = 0;  // in the current file
    size_t cap = kDefaultFileCap;
    LogLevel minLevel = LogLevel::Info;
    LogLevel fileMinLevel = LogLevel::Info;
    bool quiet = false;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

State& S() {
    // Built on first use, so code that logs during another file's static start-up still finds it
    // ready.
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

void OpenLocked(State& s) {
    // Never through a link (the log would land outside the data folder) and never blocking on
    // a FIFO: anything but a plain file turns the file log off.
    std::string why;
    s.file = OpenDataFileToAppend(s.path, &why);
    if (s.file) {
        std::setvbuf(s.file, nullptr, _IOLBF, 0);
        std::fseek(s.file, 0, SEEK_END);
        const long at = std::ftell(s.file);
        s.bytes = at > 0 ? size_t(at) : 0;
    } else if (!s.quiet) {
        std::fprintf(stderr, "pogward: cannot open the log file %s; logging to stderr only\n",
                     why.c_str());
    }
}

// Keeps one previous file: the newest lines are what a report needs.
void RotateLocked(State& s) {
    std::fclose(s.file);
    s.file = nullptr;
    std::rename(s.path.c_str(), (s.path + ".1").c_str());
    OpenLocked(s);
}

}  // namespace

bool OpenFile(const std::string& path) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.path = path;
    OpenLocked(s);
    return s.file != nullptr;
}

void CloseFile() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    // Null makes later writes skip the file; stderr output goes on.
    s.file = nullptr;
}

void SetFileCap(size_t bytes) {
    std::lock_guard lock(S().mutex);
    // Takes effect at the next line written to the file, not at once.
    S().cap = bytes;
}

void SetFileMinLevel(LogLevel l) {
    std::lock_guard lock(S().mutex);
    S().fileMinLevel = l;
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
    // At 12.5 seconds an Info line starts with "[   12.500] INFO  "; the padding keeps messages
    // aligned.
    std::snprintf(head, sizeof head, "[%9.3f] %-5s ", t, Name(l));
    if (s.file && l >= s.fileMinLevel) {
        std::fputs(head, s.file);
        std::fputs(line.c_str(), s.file);
        std::fputc('\n', s.file);
        s.bytes += std::strlen(head) + line.size() + 1;
        // Comes after the whole line is written, so the line that crosses the cap stays in the old
        // file.
        if (s.bytes > s.cap) RotateLocked(s);
    }
    // Independent of the file's level: a line can reach either output, both or neither.
    if (!s.quiet && l >= s.minLevel) std::fprintf(stderr, "%s%s\n", head, line.c_str());
}

}  // namespace rt::log
