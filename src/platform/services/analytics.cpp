#include "platform/services/analytics.h"

#include <chrono>

#include "platform/runtime/world.h"
#include "platform/services/json_text.h"
#include "platform/services/log.h"
#include "platform/storage/safe_open.h"

namespace rt {

double SecondsSinceStartup() {
    if (World* w = World::Current()) return w->clock().realTime;
    // Set by the first call that finds no world, so the fallback counts from that call.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

JsonlAnalyticsSink::JsonlAnalyticsSink(std::string path, std::function<double()> clock, size_t cap)
    : path_(std::move(path)), clock_(std::move(clock)), cap_(cap) {}

bool JsonlAnalyticsSink::Open(std::string* why) {
    // Not through a link out of the data folder, and no waiting on a FIFO.
    file_ = OpenDataFileToAppend(path_, why);
    if (!file_) return false;
    std::fseek(file_, 0, SEEK_END);
    const long at = std::ftell(file_);
    bytes_ = at > 0 ? size_t(at) : 0;
    return true;
}

JsonlAnalyticsSink::~JsonlAnalyticsSink() {
    if (file_) std::fclose(file_);
}

// For example t = 1.5, name "a" and values n = 3, ok = true give {"t": 1.500, "name": "a",
// "values": {"n": 3, "ok": true}}.
std::string JsonlAnalyticsSink::Line(double t, const std::string& name,
                                     const AnalyticsParams& values) {
    char tText[32];
    std::snprintf(tText, sizeof tText, "%.3f", t);
    std::string out =
        std::string("{\"t\": ") + tText + ", \"name\": " + JsonQuote(name) + ", \"values\": {";
    bool first = true;
    for (const auto& [key, value] : values) {
        if (!first) out += ", ";
        first = false;
        out += JsonQuote(key) + ": ";
        if (auto* i = std::get_if<int>(&value))
            out += std::to_string(*i);
        else if (auto* b = std::get_if<bool>(&value))
            out += *b ? "true" : "false";
        else
            out += JsonQuote(std::get<std::string>(value));
    }
    return out + "}}";
}

void JsonlAnalyticsSink::CustomEvent(const std::string& name, const AnalyticsParams& values) {
    if (failed_) return;
    if (!file_) {
        std::string why;
        if (!Open(&why)) {
            failed_ = true;  // one report, then events are dropped
            log::Warning("analytics disabled: cannot open " + why);
            return;
        }
    }
    std::string line = Line(clock_ ? clock_() : 0.0, name, values) + "\n";
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0)
        log::Warning("analytics event " + name + " not written to " + path_);
    bytes_ += line.size();
    if (bytes_ > cap_) {
        std::fclose(file_);
        file_ = nullptr;
        std::rename(path_.c_str(), (path_ + ".1").c_str());  // reopened at the next event
    }
}

}  // namespace rt
