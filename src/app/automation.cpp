/*
 * Carries out the timed automation requests on a running application. Prepare tests the output
 * files, Attach hooks the clicks and the tree writer into the world, and Finish reports what the
 * writer did not manage. The writer is a world extension that also ticks as a system, and its
 * pending list carries the results from the frames to Finish, which therefore needs the world
 * still alive.
 */
#include "app/automation.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/application.h"
#include "platform/input/input.h"
#include "platform/services/log.h"
#include "platform/ui/ui_tree_json.h"

namespace {

bool WriteText(const std::string& file, const std::string& text, std::string& error) {
    std::FILE* f = std::fopen(file.c_str(), "w");
    bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Saved at once, since fclose may change errno; a zero is reported as a general I/O error.
    const int why = errno;
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok) error = "--ui-tree: cannot write " + file + ": " + std::strerror(why ? why : EIO);
    return ok;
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
    if (!options_.clicks.empty())
        w.Extension<rt::Input>().AddSource(std::make_unique<rt::UiClickSource>(w, options_.clicks));
    if (!options_.trees.empty()) {
        auto& writer = w.Extension<UiTreeWriter>();
        for (const UiTreeRequest& t : options_.trees) writer.pending.push_back({t});
    }
}

bool Automation::Finish(Application& app) {
    auto* writer = app.world().FindExtension<UiTreeWriter>();
    // Attach creates the writer only when trees were asked for, so none means nothing can have
    // failed.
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
