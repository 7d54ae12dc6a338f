#pragma once
// Replays recorded touches on the real clock. One touch a line:
//   <seconds> down|move|up <finger> <x> <y>
// seconds counted from when the source is added, never going back; blank lines and lines
// starting with # are skipped. A file is checked whole before anything is replayed.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/touch.h"

namespace rt {

class ScriptTouchSource : public TouchSource {
  public:
    struct Entry {
        double time;
        RawTouch touch;
    };

    // Null with error set ("<name>:<line>: <what is wrong>") when a line is malformed.
    static std::unique_ptr<ScriptTouchSource> Parse(std::string_view text, std::string_view name,
                                                    std::string& error);
    static std::unique_ptr<ScriptTouchSource> Load(const std::string& path, std::string& error);

    void Poll(double realTime, Input& input) override;

    const std::vector<Entry>& entries() const { return entries_; }
    bool finished() const { return next_ >= entries_.size(); }

  private:
    std::vector<Entry> entries_;
    size_t next_ = 0;
};

}  // namespace rt
