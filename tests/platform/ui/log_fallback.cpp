// The log is built on another branch; until it is in this tree the tests link against this
// weak stand-in, which the real definition replaces as soon as it is linked.
#include "platform/services/log.h"

namespace rt::log {
__attribute__((weak)) void Write(LogLevel, const std::string&) {}
}  // namespace rt::log
