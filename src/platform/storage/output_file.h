#pragma once
// Files the command line asks us to write (summary, road log, screenshot, stats): checked
// before the run where that can be told in advance, and every write checked to the close, so
// a file that was not written is never reported as written.
#include <cstdio>
#include <string>

namespace rt {

// Can `path` be written? Fails, with "cannot write PATH: reason" in *error, for a folder, a
// FIFO or socket (its open would wait for a reader), a missing or read-only folder, or a
// read-only file. A device (/dev/null, /dev/full) and our own standard output (/dev/stdout,
// even in a pipeline) pass: only writing tells.
bool CheckOutputPath(const std::string& path, std::string* error);

// Replaces `path` with `bytes`; false with *error when any write, the flush or the close fails.
bool WriteOutputFile(const std::string& path, const std::string& bytes, std::string* error);

// A file written as the run goes (the road log): the first failure is kept for the close.
class OutputStream {
  public:
    OutputStream() = default;
    ~OutputStream() { Close(nullptr); }
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;

    bool Open(const std::string& path, std::string* error);
    bool isOpen() const { return file_ != nullptr; }
    // Writes and flushes; after a failure the rest is dropped.
    void Write(const std::string& text);
    // Closes; false with *error (the first failure, or the close's own) when anything was lost.
    bool Close(std::string* error);

  private:
    std::FILE* file_ = nullptr;
    std::string path_;
    std::string error_;
};

}  // namespace rt
