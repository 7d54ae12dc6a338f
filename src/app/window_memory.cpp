#include "app/window_memory.h"

#include <sstream>

#include "platform/services/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/window/window.h"

namespace WindowMemoryFile {

std::string Path(const std::string& dataDir) {
    return dataDir + "/window";
}

std::optional<WindowMemory> Parse(const std::string& text) {
    std::istringstream in(text);
    std::string size, mode;
    WindowMemory m;
    if (!(in >> size >> mode) || !rt::ParseWindowSize(size, m.width, m.height) ||
        (mode != "windowed" && mode != "fullscreen"))
        return std::nullopt;
    m.fullscreen = mode == "fullscreen";
    return m;
}

std::optional<WindowMemory> Load(const std::string& dataDir) {
    std::string error;
    const std::optional<std::string> text = rt::ReadWholeFile(Path(dataDir), &error);
    if (!text) {
        if (!error.empty()) rt::log::Warning("window: " + error);
        return std::nullopt;
    }
    std::optional<WindowMemory> m = Parse(*text);
    if (!m) rt::log::Warning("window: " + Path(dataDir) + " does not read; using the default size");
    return m;
}

int RemoveStaleTemporaries(const std::string& dataDir) {
    const int n = rt::RemoveStaleTemporaries(Path(dataDir));
    if (n)
        rt::log::Info("window: removed " + std::to_string(n) +
                      " temporary file(s) of an interrupted save");
    return n;
}

bool Save(const std::string& dataDir, const WindowMemory& m) {
    // The defaults, for example, are written as "540x960 windowed".
    const std::string line = std::to_string(m.width) + "x" + std::to_string(m.height) +
                             (m.fullscreen ? " fullscreen\n" : " windowed\n");
    std::string error;
    if (rt::WriteFileAtomically(Path(dataDir), line, &error)) return true;
    rt::log::Warning("window: cannot remember the window in " + Path(dataDir) + ": " + error);
    return false;
}

}  // namespace WindowMemoryFile
