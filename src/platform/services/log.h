#pragma once
// Diagnostic log: levels, to stderr and (once opened) a file in the data folder.
#include <cstddef>
#include <string>

namespace rt {

enum class LogLevel { Debug, Info, Warning, Error };

namespace log {
// Appends to `path`. Past the size cap the file is renamed to `path`.1 (replacing the one
// before) and a new one begun, so the log never holds more than about twice the cap. A path
// that is not a plain file (a symbolic link, a FIFO, a folder) is not opened: one warning on
// stderr, the log goes to stderr only, and false is returned.
bool OpenFile(const std::string& path);
void CloseFile();
constexpr size_t kDefaultFileCap = 4u << 20;
void SetFileCap(size_t bytes);
void SetMinLevel(LogLevel l);      // for stderr
void SetFileMinLevel(LogLevel l);  // for the file (default Info: debug lines stay out)
void SetQuiet(bool quiet);         // no stderr at all (tests)
void Write(LogLevel l, const std::string& line);
inline void Debug(const std::string& s) {
    Write(LogLevel::Debug, s);
}
inline void Info(const std::string& s) {
    Write(LogLevel::Info, s);
}
inline void Warning(const std::string& s) {
    Write(LogLevel::Warning, s);
}
inline void Error(const std::string& s) {
    Write(LogLevel::Error, s);
}
}  // namespace log

}  // namespace rt
