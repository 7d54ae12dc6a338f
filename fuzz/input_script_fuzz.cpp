// The touch-script parser on any text: a script or one clear line naming what is wrong, never
// a crash; an error quotes the input as one bounded line of plain text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/input/script_touch_source.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = rt::ScriptTouchSource::Parse(text, "fuzz.txt", error);
    if (!script) {
        if (error.empty() || error.size() > 2000) std::abort();
        for (unsigned char c : error)
            if (c < 0x20 || c == 0x7F) std::abort();
    }
    return 0;
}
