// Interim log used until the services module lands.
#include "platform/services/log.h"

#include <cstdio>

namespace rt::log {

namespace {
FILE* g_file = nullptr;
LogLevel g_min = LogLevel::Info;
bool g_quiet = false;
const char* Tag(LogLevel l) {
    switch (l) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "";
}
}  // namespace

void OpenFile(const std::string& path) {
    CloseFile();
    g_file = std::fopen(path.c_str(), "a");
}
void CloseFile() {
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
}
void SetMinLevel(LogLevel l) {
    g_min = l;
}
void SetQuiet(bool quiet) {
    g_quiet = quiet;
}
void Write(LogLevel l, const std::string& line) {
    if (g_file) {
        std::fprintf(g_file, "[%s] %s\n", Tag(l), line.c_str());
        std::fflush(g_file);
    }
    if (!g_quiet && l >= g_min) std::fprintf(stderr, "[%s] %s\n", Tag(l), line.c_str());
}

}  // namespace rt::log
