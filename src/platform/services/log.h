#pragma once
// Diagnostic log: levels, to stderr and (once opened) a file in the data folder.
#include <string>

namespace rt {

enum class LogLevel { Debug, Info, Warning, Error };

namespace log {
void OpenFile(const std::string& path);
void CloseFile();
void SetMinLevel(LogLevel l);  // for stderr; the file takes everything
void SetQuiet(bool quiet);     // no stderr at all (tests)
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
