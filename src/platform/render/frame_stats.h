#pragma once
// Frame-time statistics for --stats: update and render milliseconds of every frame, summed up
// as median, 95th percentile and maximum.
#include <string>
#include <vector>

namespace rt {

struct TimeSummary {
    double median = 0, p95 = 0, max = 0;
    size_t count = 0;
};

class FrameStats {
  public:
    FrameStats() { update_.reserve(1 << 15), render_.reserve(1 << 15); }
    void Add(double updateMs, double renderMs) {
        update_.push_back(updateMs);
        render_.push_back(renderMs);
    }
    size_t frames() const { return update_.size(); }
    TimeSummary update() const { return Summarize(update_); }
    TimeSummary render() const { return Summarize(render_); }
    static TimeSummary Summarize(std::vector<double> v);

    std::string ToJson() const;
    // Writes ToJson(); false with a log line when the file cannot be written.
    bool WriteJson(const std::string& path, std::string* error = nullptr) const;

  private:
    std::vector<double> update_, render_;
};

}  // namespace rt
