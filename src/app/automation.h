#pragma once
// What the automation options add around the application: the timed clicks (a touch source
// of the world's input) and the interface-tree files written at their times.
#include <string>

#include "app/automation_options.h"

class Application;

class Automation {
  public:
    explicit Automation(AutomationOptions o) : options_(std::move(o)) {}
    // Checks that every tree file can be written; false with `error` ("--ui-tree: cannot
    // write F: reason") otherwise. Runs before anything is stored.
    bool Prepare(std::string& error);
    void Attach(Application& app);
    // False, with one line each, for a tree that could not be written or was never due. A
    // click that never came due gets a warning line but leaves the result alone, as one
    // skipped on its way does: the run itself went as far as it was told to.
    bool Finish(Application& app);

  private:
    AutomationOptions options_;
    rt::UiClickSource* clicks_ = nullptr;  // owned by the world's input
};

// Writes the interface tree to `file`; false with `error` naming the file and the reason.
bool WriteUiTree(Application& app, const std::string& file, std::string& error);
