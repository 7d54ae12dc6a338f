#pragma once
// Where the game keeps its files: --data-dir, else $XDG_DATA_HOME/pogward, else
// ~/.local/share/pogward.
#include <optional>
#include <string>

namespace rt {

// The folder the options and environment name; "" (with *error) when none can be derived.
// xdgDataHome and home are the environment values (null when unset).
std::string ResolveDataDir(const std::string& override, const char* xdgDataHome, const char* home,
                           std::string* error);

// Creates the folder and its parents when missing. False with *error on failure.
bool EnsureFolder(const std::string& path, std::string* error);

// Resolve from the process environment and create it; nothing (with *error) on failure.
std::optional<std::string> PrepareDataDir(const std::string& override, std::string* error);

}  // namespace rt
