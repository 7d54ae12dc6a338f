#pragma once
// Command-line options that drive the interface from outside: timed clicks on named
// elements, interface-tree dumps and build flags switched for one run.
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/ui_click_source.h"

struct UiTreeRequest {
    std::string file;
    double at = 0;
};

struct AutomationOptions {
    std::vector<rt::UiClick> clicks;
    std::vector<UiTreeRequest> trees;
    std::vector<std::pair<std::string, bool>> flags;  // Debug flag name, value
};

// Parses argv[i] (and its value) when it is one of these options. Returns how many arguments
// it took (0: not one of ours), or -1 with `error` set.
int ParseAutomationOption(int argc, const char* const* argv, int i, AutomationOptions& out,
                          std::string& error);
extern const char* const kAutomationOptionsUsage;
