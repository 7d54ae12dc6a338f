#include "app/automation.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/application.h"
#include "platform/input/input.h"
#include "platform/services/log.h"
#include "platform/storage/output_file.h"
#include "platform/ui/ui_tree_json.h"

namespace {

// Through the output-file opener: a FIFO there is refused instead of hanging the game.
bool WriteText(const std::string& file, const std::string& text, std::string& error) {
    std::string why;
    if (rt::WriteOutputFile(file, text, &why)) return true;
    error = "--ui-tree: " + why;
    return false;
}

// Writes each tree once its time has come, after the frame's layout.
class UiTreeWriter : public rt::WorldExtension, public rt::System {
  public:
    explicit UiTreeWriter(rt::World& w) : world_(w) { world_.AddSystem(this); }
    ~UiTreeWriter() override { world_.RemoveSystem(this); }

    void Tick(rt::FramePhase phase) override {
        if (phase != rt::FramePhase::LateUpdate) return;
        // The small tolerance absorbs rounding in the summed clock, so a request at 2 s is not a
        // frame late when the clock reads a hair under 2.
        for (Pending& p : pending)
            if (!p.done && world_.clock().realTime + 1e-9 >= p.request.at) {
                // Set before writing, so a failed file is tried once and not again each frame.
                p.done = true;
                std::string error;
                p.ok = WriteText(p.request.file, rt::UiTreeJson(world_), error);
                if (!p.ok) rt::log::Error(error);
            }
    }

    struct Pending {
        UiTreeRequest request;
        // done without ok means the write failed; neither means the time never came.
        bool done = false, ok = false;
    };
    std::vector<Pending> pending;

  private:
    rt::World& world_;
};

// One line for each of `asked` that `source` never came to before the game ended at `endTime`.
std::vector<std::string> ClicksNeverRun(const std::vector<rt::UiClick>& asked,
                                        const rt::UiClickSource& source, double endTime) {
    // The source takes its clicks in time order, so those it never came to are the last ones.
    std::vector<rt::UiClick> byTime = asked;
    std::stable_sort(byTime.begin(), byTime.end(),
                     [](const rt::UiClick& a, const rt::UiClick& b) { return a.at < b.at; });
    std::vector<std::string> lines;
    for (size_t i = source.outcomes().size(); i < byTime.size(); ++i) {
        char when[96];
        std::snprintf(when, sizeof when, " at %.2f s never ran: the game ended at %.2f s",
                      byTime[i].at, endTime);
        lines.push_back("click: '" + byTime[i].target + "'" + when);
    }
    return lines;
}

}  // namespace

bool WriteUiTree(Application& app, const std::string& file, std::string& error) {
    return WriteText(file, rt::UiTreeJson(app.world()), error);
}

bool Automation::Prepare(std::string& error) {
    // Writing empty text creates the file, or empties an existing one, so a bad path shows before
    // the run.
    for (const UiTreeRequest& t : options_.trees)
        if (!WriteText(t.file, "", error)) return false;
    return true;
}

void Automation::Attach(Application& app) {
    rt::World& w = app.world();
    if (!options_.clicks.empty()) {
        auto source = std::make_unique<rt::UiClickSource>(w, options_.clicks);
        clicks_ = source.get();
        w.Extension<rt::Input>().AddSource(std::move(source));
    }
    if (!options_.trees.empty()) {
        auto& writer = w.Extension<UiTreeWriter>();
        for (const UiTreeRequest& t : options_.trees) writer.pending.push_back({t});
    }
}

bool Automation::Finish(Application& app) {
    if (clicks_)
        for (const std::string& line :
             ClicksNeverRun(options_.clicks, *clicks_, app.world().clock().realTime))
            std::fprintf(stderr, "pogward: %s\n", line.c_str());
    auto* writer = app.world().FindExtension<UiTreeWriter>();
    if (!writer) return true;
    bool ok = true;
    for (const auto& p : writer->pending) {
        if (!p.done)
            std::fprintf(stderr, "pogward: the run ended before --ui-tree %s@%.2f; not written\n",
                         p.request.file.c_str(), p.request.at);
        else if (!p.ok)
            std::fprintf(stderr, "pogward: --ui-tree %s could not be written\n",
                         p.request.file.c_str());
        ok = ok && p.done && p.ok;
    }
    return ok;
}
