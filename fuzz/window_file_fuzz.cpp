// The remembered window on any file text: never a crash; the file and its text read alike, and
// a file it reads gives a size inside 16..16384 that saves and reads back the same. Any size saved
// reads back as itself when it lies in that range, and not at all otherwise.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/window_memory.h"
#include "platform/services/log.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

bool InRange(int v) {
    return v >= 16 && v <= 16384;
}

bool Same(const WindowMemory& a, const WindowMemory& b) {
    return a.width == b.width && a.height == b.height && a.fullscreen == b.fullscreen;
}

// A folder of its own in memory: the saves sync to disk, and a RAM disk makes that free.
const std::string& Folder() {
    static const std::string dir = [] {
        char name[] = "/dev/shm/pogward-window-fuzz-XXXXXX";
        char tmp[] = "/tmp/pogward-window-fuzz-XXXXXX";
        const char* made = mkdtemp(name);
        if (!made) made = mkdtemp(tmp);
        Check(made != nullptr);
        static std::string path;
        path = made;
        std::atexit([] {
            std::remove(WindowMemoryFile::Path(path).c_str());
            std::remove(path.c_str());
        });
        return path;
    }();
    return dir;
}

void WriteFile(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    Check(f != nullptr);
    Check(std::fwrite(text.data(), 1, text.size(), f) == text.size());
    Check(std::fclose(f) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (rt::log::SetQuiet(true), true);
    (void)quiet;
    const std::string& dir = Folder();
    const std::string text(reinterpret_cast<const char*>(data), size);
    WriteFile(WindowMemoryFile::Path(dir), text);
    const std::optional<WindowMemory> m = WindowMemoryFile::Load(dir);
    const std::optional<WindowMemory> parsed = WindowMemoryFile::Parse(text);
    Check(m.has_value() == parsed.has_value() && (!m || Same(*m, *parsed)));
    if (m) {
        Check(InRange(m->width) && InRange(m->height));
        Check(WindowMemoryFile::Save(dir, *m));
        const std::optional<WindowMemory> back = WindowMemoryFile::Load(dir);
        Check(back && Same(*back, *m));
    }

    FuzzedDataProvider in(data, size);
    WindowMemory any;
    any.width = in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 20000) : in.ConsumeIntegral<int>();
    any.height = in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 20000) : in.ConsumeIntegral<int>();
    any.fullscreen = in.ConsumeBool();
    Check(WindowMemoryFile::Save(dir, any));
    const std::optional<WindowMemory> back = WindowMemoryFile::Load(dir);
    if (InRange(any.width) && InRange(any.height))
        Check(back && Same(*back, any));
    else
        Check(!back);
    return 0;
}
