// The replay reader on any bytes, as they come and sealed with a fitting end line (so the
// checksum lets the lines through): a replay or one clear line saying which kind of problem,
// never a crash. A replay it accepts writes back to text that reads the same again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/replay_file.h"
#include "platform/storage/pref_codec.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

void Decode(const std::string& text) {
    Replay r;
    std::string error;
    const ReplayProblem p = DecodeReplay(text, r, error);
    if (p != ReplayProblem::None) {
        Check(!error.empty() && error.size() < 2000);
        for (unsigned char c : error) Check(c >= 0x20 && c != 0x7F);
        return;
    }
    const std::string again = EncodeReplay(r);
    Replay back;
    Check(DecodeReplay(again, back, error) == ReplayProblem::None);
    Check(EncodeReplay(back) == again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Decode(text);
    std::string body = text;
    if (!body.empty() && body.back() != '\n') body += '\n';
    char crc[16];
    std::snprintf(crc, sizeof crc, "%08x", rt::Crc32(body));
    Decode(body + "end " + std::to_string(size) + " " + crc + "\n");
    return 0;
}
