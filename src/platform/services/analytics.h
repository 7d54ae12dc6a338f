#pragma once
// Custom analytics events: a name and an ordered list of values. The desktop sink appends one
// JSON object a line: {"t": seconds since start-up, "name": ..., "values": {...in order}}.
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

}  // namespace rt
