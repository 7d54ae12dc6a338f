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
class JsonlAnalyticsSink : public AnalyticsSink {
  public:
    explicit JsonlAnalyticsSink(std::string path,
                                std::function<double()> clock = SecondsSinceStartup);
    ~JsonlAnalyticsSink() override;
    JsonlAnalyticsSink(const JsonlAnalyticsSink&) = delete;
    JsonlAnalyticsSink& operator=(const JsonlAnalyticsSink&) = delete;

    void CustomEvent(const std::string& name, const AnalyticsParams& values) override;
    // The line CustomEvent writes (without its line end).
    static std::string Line(double t, const std::string& name, const AnalyticsParams& values);

  private:
    std::string path_;
    std::function<double()> clock_;
    FILE* file_ = nullptr;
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
