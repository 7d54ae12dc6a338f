/*
 * Picks the data folder and creates it. ResolveDataDir only computes a path from its arguments and
 * touches no files, so the order of choice can be tested without changing the environment;
 * PrepareDataDir feeds it the real variables and then makes the folder.
 */
#include "platform/storage/data_dir.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace rt {

std::string ResolveDataDir(const std::string& override, const char* xdgDataHome, const char* home,
                           std::string* error) {
    // An explicit folder is taken as given, with no game name added and relative paths allowed.
    if (!override.empty()) return override;
    // Relative values are invalid for XDG_DATA_HOME and must be ignored.
    if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/pogward";
    // Also reached when XDG_DATA_HOME is relative: "data" with home "/home/u" gives
    // /home/u/.local/share/pogward.
    if (home && home[0] != '\0') return std::string(home) + "/.local/share/pogward";
    if (error) *error = "no data folder: HOME is not set (use --data-dir DIR)";
    return "";
}

bool EnsureFolder(const std::string& path, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories returns false for a folder that already exists, so success is judged by
    // the error code and by what is there now.
    if (!ec && fs::is_directory(path, ec)) return true;
    if (error)
        *error = "cannot create data folder " + path + ": " +
                 (ec ? ec.message() : std::string("a file of that name is in the way"));
    return false;
}

std::optional<std::string> PrepareDataDir(const std::string& override, std::string* error) {
    std::string dir =
        ResolveDataDir(override, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), error);
    // An empty result stops before EnsureFolder, which leaves the message from ResolveDataDir in
    // place.
    if (dir.empty() || !EnsureFolder(dir, error)) return std::nullopt;
    return dir;
}

}  // namespace rt
