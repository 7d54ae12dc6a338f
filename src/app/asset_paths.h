#pragma once
// Where the game's own data files (translation tables) are.
//
// An installed game keeps them in <prefix>/share/pogward beside <prefix>/bin/pogward, and
// finds them from its own location, so it runs from any directory and any prefix. Only a
// binary still inside the build tree reads the source tree's assets folder; a copied binary
// never does.
#include <string>

namespace AssetPaths {

// The running program's own file (empty when the system cannot tell).
std::string ExecutablePath();

// The assets folder for a program at exePath; installedShare is the compiled-in share folder
// of the install prefix, buildDir and sourceAssets the build tree and its sources (empty
// when unknown). Falls back to ./assets.
std::string FindAssetsDir(const std::string& exePath, const std::string& installedShare,
                          const std::string& buildDir, const std::string& sourceAssets);

// The assets folder of this program.
std::string AssetsDir();

}  // namespace AssetPaths
