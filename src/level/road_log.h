#pragma once
// The road as it is laid, one CSV line per platform, for tuning the road and for tests.
// Columns: n,index,road,x,y,z,letter,growth,target,target_x,diamond,diamond_x,diamond_sliding,
// moving,move_amplitude,move_period,move_end_x,spike,spike_x,flag
//   n      the run's platform count the features were paced on
//   index  the road index (z = 5 x index); road is "main" or "side"
//   x,y,z  where the platform was laid (before any slide)
//   *_x    local x of the feature on the disc; features are 0/1
#include <string>

#include "platform/storage/output_file.h"

class Platform;

class RoadLog {
  public:
    // Starts a new file with its header; false (and a log line) when it cannot be written.
    static bool Open(const std::string& path);
    // Closes the file; false with *error when any line of it was lost.
    static bool Close(std::string* error = nullptr);
    static bool isOpen() { return file_.isOpen(); }
    // One line for a platform that has just been laid and initialised.
    static void Write(const Platform& p, int index, bool side);
    static const char* Header();
    // The line Write would give (no file needed).
    static std::string Line(const Platform& p, int index, bool side);

  private:
    static inline rt::OutputStream file_;
};
