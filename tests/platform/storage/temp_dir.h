#pragma once
// A fresh folder per test, removed afterwards, plus small file helpers.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/services/log.h"

namespace testutil {

class TempDir {
  public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "pogward-test-XXXXXX");
        if (!mkdtemp(tmpl.data())) std::abort();
        path_ = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

inline std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void Spit(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline int CountOf(const std::string& haystack, const std::string& needle) {
    int n = 0;
    for (size_t p = haystack.find(needle); p != std::string::npos;
         p = haystack.find(needle, p + needle.size()))
        ++n;
    return n;
}

// Sends the log to a file in `dir` (and not to stderr) for the life of the object.
class LogCapture {
  public:
    explicit LogCapture(const TempDir& dir) : path_(dir / "test.log") {
        rt::log::SetQuiet(true);
        rt::log::OpenFile(path_);
    }
    ~LogCapture() { rt::log::CloseFile(); }
    std::string text() const { return Slurp(path_); }

  private:
    std::string path_;
};

}  // namespace testutil
