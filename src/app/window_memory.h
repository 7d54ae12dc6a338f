#pragma once
// The window's size and full-screen state, kept in the data folder between runs (the file
// "window": one line "WIDTHxHEIGHT windowed|fullscreen"). --window overrides it for one run.
#include <optional>
#include <string>

struct WindowMemory {
    int width = 540, height = 960;  // the windowed size, also while full screen
    bool fullscreen = false;
};

namespace WindowMemoryFile {

std::string Path(const std::string& dataDir);
// The file's text; nothing unless it is that one line (trailing blanks allowed).
std::optional<WindowMemory> Parse(const std::string& text);
// Nothing when there is no file; a file that does not read is logged and ignored.
std::optional<WindowMemory> Load(const std::string& dataDir);
// Removes the temporaries (window.tmp-*) of saves that were killed; how many.
int RemoveStaleTemporaries(const std::string& dataDir);
bool Save(const std::string& dataDir, const WindowMemory& m);

}  // namespace WindowMemoryFile
