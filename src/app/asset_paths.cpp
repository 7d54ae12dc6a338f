/*
 * Finds the folder of the game's data files by testing candidates in order. AssetsDir gathers the
 * compiled-in paths and the program's own location and hands them to FindAssetsDir, which takes
 * the first candidate that passes and otherwise a relative path.
 */
#include "app/asset_paths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool IsDir(const fs::path& p) {
    // With an error code, a missing or unreadable path gives false instead of throwing.
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// True when p lies at or under dir (both made absolute and normal).
bool IsUnder(const fs::path& p, const fs::path& dir) {
    std::error_code ec;
    const fs::path a = fs::weakly_canonical(p, ec);
    const fs::path b = fs::weakly_canonical(dir, ec);
    // An empty path would be a prefix of every path, so a failed or unset dir must be refused
    // here.
    if (b.empty()) return false;
    // Compares whole path components, not characters: /a/build/bin is under /a/build, but
    // /a/build2 is not.
    auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return ib == b.end();
}

}  // namespace

namespace AssetPaths {

std::string ExecutablePath() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

std::string FindAssetsDir(const std::string& exePath, const std::string& installedShare,
                          const std::string& buildDir, const std::string& sourceAssets) {
    if (!exePath.empty()) {
        const fs::path exeDir = fs::path(exePath).parent_path();
        // bin/pogward -> share/pogward: the layout of every install prefix.
        const fs::path relative = exeDir.parent_path() / "share" / "pogward";
        if (IsDir(relative / "translations")) return relative.string();
        if (!buildDir.empty() && !sourceAssets.empty() && IsUnder(exeDir, buildDir) &&
            IsDir(sourceAssets))
            return sourceAssets;
    }
    if (!installedShare.empty() && IsDir(fs::path(installedShare) / "translations"))
        return installedShare;
    // Relative and not checked, so it depends on the current directory.
    return "assets";
}

std::string AssetsDir() {
#ifdef POGWARD_INSTALLED_SHARE
    const std::string share = POGWARD_INSTALLED_SHARE;
#else
    // Empty means unknown, and FindAssetsDir skips that candidate.
    const std::string share;
#endif
#if defined(POGWARD_BUILD_DIR) && defined(POGWARD_ASSETS_DIR)
    const std::string build = POGWARD_BUILD_DIR, source = POGWARD_ASSETS_DIR;
#else
    const std::string build, source;
#endif
    return FindAssetsDir(ExecutablePath(), share, build, source);
}

}  // namespace AssetPaths
