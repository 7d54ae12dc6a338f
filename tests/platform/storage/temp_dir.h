#pragma once
// A fresh folder per test, removed afterwards, plus small file helpers.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A FIFO at `path` with a reader held open, so that code that wrongly opens it for writing
// gets through (instead of hanging the test) and what it wrote can be seen.
class Fifo {
  public:
    explicit Fifo(const std::string& path) {
        if (::mkfifo(path.c_str(), 0644) != 0) std::abort();
        fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) std::abort();
    }
    ~Fifo() { ::close(fd_); }
    std::string Drain() {
        std::string out;
        char buf[4096];
        for (ssize_t n; (n = ::read(fd_, buf, sizeof buf)) > 0;) out.append(buf, size_t(n));
        return out;
    }

  private:
    int fd_ = -1;
};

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
