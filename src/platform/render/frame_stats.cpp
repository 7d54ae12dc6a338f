/*
 * Sorts a copy of the recorded times to get the median, 95th percentile and maximum, and formats
 * those for update and render as one line of JSON.
 */
#include "platform/render/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/services/log.h"
#include "platform/storage/output_file.h"

namespace rt {

// v is taken by value because it is sorted here; the recorded samples keep their frame order. No
// samples give zeros, so the JSON stays valid.
TimeSummary FrameStats::Summarize(std::vector<double> v) {
    TimeSummary s;
    s.count = v.size();
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    auto at = [&](double q) {
        // Nearest rank.
        size_t k = size_t(std::ceil(q * double(v.size())));
        // Rank k counts from 1: ten samples give ceil(9.5) = 10, so index 9.
        return v[std::min(v.size() - 1, k > 0 ? k - 1 : 0)];
    };
    s.median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) * 0.5;
    s.p95 = at(0.95);
    s.max = v.back();
    return s;
}

std::string FrameStats::ToJson() const {
    auto part = [](const char* name, const TimeSummary& s) {
        char buf[160];
        std::snprintf(buf, sizeof buf,
                      "\"%s\": {\"median_ms\": %.3f, \"p95_ms\": %.3f, \"max_ms\": %.3f}", name,
                      s.median, s.p95, s.max);
        return std::string(buf);
    };
    return "{\"frames\": " + std::to_string(frames()) + ", " + part("update", update()) + ", " +
           part("render", render()) + "}\n";
}

bool FrameStats::WriteJson(const std::string& path, std::string* error) const {
    std::string why;
    if (WriteOutputFile(path, ToJson(), &why)) return true;
    log::Error("stats: " + why);
    if (error) *error = why;
    return false;
}

}  // namespace rt
