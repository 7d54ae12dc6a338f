#pragma once
// The page's URL query as command-line arguments: "?seed=1&autoplay=perfect" becomes
// {"pogward", "--seed", "1", "--autoplay", "perfect"}. Only a few keys are taken (seed,
// autoplay, continue, lang, fps); the rest are ignored, and the values are left for the
// command-line parser to check.
#include <string>
#include <vector>

std::vector<std::string> QueryArguments(const std::string& query);
