/*
 * Collects ended runs from the RunResults event and turns them, with a preference store's values,
 * into JSON. The event calls a static function, which passes each result to the one summary that
 * listening_ points to. Every run is counted, but its details are stored only when keepRuns_ is
 * set, so without it the "runs" list comes out empty.
 */
#include "app/summary.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/services/json_text.h"
#include "platform/services/log.h"
#include "platform/storage/output_file.h"

RunSummary::RunSummary(bool keepRuns) : keepRuns_(keepRuns) {
    // The newest summary takes over the listening; an older one still alive no longer hears runs.
    listening_ = this;
    RunResults::onRunEnded.AddListener(&RunSummary::Hear);
}

RunSummary::~RunSummary() {
    RunResults::onRunEnded.RemoveListener(&RunSummary::Hear);
    // Checked first, so that destroying an older summary does not silence a newer one.
    if (listening_ == this) listening_ = nullptr;
}

void RunSummary::Hear(const RunResult& r) {
    if (listening_) listening_->OnRunEnded(r);
}

namespace {
std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}
// JSON has no NaN or infinity: such a stored value is written as null.
std::string Float(float v) {
    if (!std::isfinite(v)) return "null";
    char buf[32];
    // Nine significant digits are enough to read back exactly the same float; 0.1f is written as
    // 0.100000001.
    std::snprintf(buf, sizeof buf, "%.9g", double(v));
    return buf;
}
}  // namespace

std::string RunSummary::ToJson(const rt::PreferenceStore& store) const {
    std::ostringstream o;
    o << "{\n  \"runs\": [";
    for (size_t i = 0; i < runs_.size(); ++i) {
        const RunResult& r = runs_[i];
        o << (i ? "," : "") << "\n    {\"mode\": " << rt::JsonQuote(r.mode)
          << ", \"level\": " << r.level << ", \"score\": " << r.score
          << ", \"diamonds_gained\": " << r.diamondsGained << ", \"bounces\": " << r.bounces
          << ", \"perfects\": " << r.perfects << ", \"fevers\": " << r.fevers
          << ", \"ending\": " << rt::JsonQuote(RunEndingName(r.ending))
          << ", \"continued\": " << (r.continued ? "true" : "false")
          << ", \"seconds\": " << Number(r.seconds) << "}";
    }
    // The closing bracket gets its own line only after entries, so an empty list reads "[]".
    o << (runs_.empty() ? "" : "\n  ") << "],\n  \"stored\": {";
    bool first = true;
    for (auto& [key, value] : store.all()) {
        o << (first ? "" : ",") << "\n    " << rt::JsonQuote(key) << ": ";
        first = false;
        // Whatever is neither int nor float must be a string: std::get throws on any other type.
        if (auto* i = std::get_if<int>(&value))
            o << *i;
        else if (auto* f = std::get_if<float>(&value))
            o << Float(*f);
        else
            o << rt::JsonQuote(std::get<std::string>(value));
    }
    o << (first ? "" : "\n  ") << "}\n}\n";
    return o.str();
}

bool RunSummary::Write(const std::string& path, const rt::PreferenceStore& store,
                       std::string* error) const {
    std::string why;
    // A failure goes to the log as well as to the caller, whose error pointer may be null.
    if (rt::WriteOutputFile(path, ToJson(store), &why)) return true;
    rt::log::Error("summary: " + why);
    if (error) *error = why;
    return false;
}
