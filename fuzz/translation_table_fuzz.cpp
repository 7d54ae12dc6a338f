// The translation-table reader on any text: never a crash; every term it keeps is a line's
// text before its first tab, so it holds neither a tab nor a line end.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/services/log.h"
#include "platform/services/translation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (rt::log::SetQuiet(true), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    rt::TableTranslation::Table table;
    rt::TableTranslation::ParseTable(text, "fuzz.tsv", &table);
    for (const auto& [term, translated] : table)
        if (term.empty() || term.find_first_of("\t\n") != std::string::npos) std::abort();
    return 0;
}
