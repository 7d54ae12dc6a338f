#pragma once
// Custom analytics events: a name and an ordered list of values. The desktop sink appends one
// JSON object a line: {"t": seconds since start-up, "name": ..., "values": {...in order}}.
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace rt {

using AnalyticsValue = std::variant<int, bool, std::string>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

class AnalyticsSink {
  public:
    virtual ~AnalyticsSink() = default;
    virtual void CustomEvent(const std::string& name, const AnalyticsParams& values) = 0;
};

// Seconds since start-up: the current world's real clock, else the process's steady clock.
double SecondsSinceStartup();

// Desktop sink: appends to analytics.jsonl in the data folder, one flushed line per event.
// A symbolic link, FIFO or folder at the path turns it off with one warning. Past the size
// cap the file moves to `path`.1 (replacing the one before) and a new one begins, so it
// never holds more than about twice the cap.
class JsonlAnalyticsSink : public AnalyticsSink {
  public:
    static constexpr size_t kDefaultCap = 8u << 20;
    explicit JsonlAnalyticsSink(std::string path,
                                std::function<double()> clock = SecondsSinceStartup,
                                size_t cap = kDefaultCap);
    ~JsonlAnalyticsSink() override;
    JsonlAnalyticsSink(const JsonlAnalyticsSink&) = delete;
    JsonlAnalyticsSink& operator=(const JsonlAnalyticsSink&) = delete;

    void CustomEvent(const std::string& name, const AnalyticsParams& values) override;
    // The line CustomEvent writes (without its line end).
    static std::string Line(double t, const std::string& name, const AnalyticsParams& values);

  private:
    std::string path_;
    std::function<double()> clock_;
    bool Open(std::string* why);
    FILE* file_ = nullptr;
    size_t cap_;
    size_t bytes_ = 0;  // in the current file
    bool failed_ = false;
};

// Test sink: keeps every event.
class MemoryAnalyticsSink : public AnalyticsSink {
  public:
    struct Entry {
        std::string name;
        AnalyticsParams values;
    };
    void CustomEvent(const std::string& name, const AnalyticsParams& values) override {
        events.push_back({name, values});
    }
    std::vector<Entry> events;
};

}  // namespace rt
