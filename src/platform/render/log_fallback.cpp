// Stand-in for the log until the services' own implementation is linked: a weak symbol,
// so the real one replaces it without a clash.
#include <cstdio>

#include "platform/services/log.h"

namespace rt::log {

__attribute__((weak)) void Write(LogLevel l, const std::string& line) {
    static const char* kNames[] = {"debug", "info", "warning", "error"};
    if (l == LogLevel::Debug) return;
    std::fprintf(stderr, "[%s] %s\n", kNames[int(l)], line.c_str());
}

}  // namespace rt::log
