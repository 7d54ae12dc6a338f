#pragma once
// What the page's status hook (window.pogward.status()) reads: the run being played, every
// ended run with the stored values (as the session summary writes them) and the frame times.
#include <string>

class Application;
class RunSummary;

// Frame times of the last kFrames frames, in milliseconds.
class WebFrameTimes {
  public:
    static constexpr int kFrames = 120;
    // `workMs` spent in the frame, the frame starting at `startMs`.
    void Add(double workMs, double startMs);
    double averageWorkMs() const;
    double averageIntervalMs() const;  // between frame starts
    long frames() const { return frames_; }

  private:
    double work_[kFrames] = {};
    double interval_[kFrames] = {};
    double lastStart_ = -1;
    long frames_ = 0;
    int intervals_ = 0;
};

std::string WebStatusJson(Application& app, const RunSummary& summary, const WebFrameTimes& times);
