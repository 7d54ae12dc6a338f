#include "scenes/palettes.h"

namespace Palettes {

std::vector<TBColor> Road() {
    using rt::Color;
    return {
        // Sunset: coral to amber.
        TBColor({Color::Hex(0xFF6B6B), Color::Hex(0xFF8E53), Color::Hex(0xFFB347),
                 Color::Hex(0xFFD166), Color::Hex(0xF78FB3)}),
        // Lagoon: teal and sea blues.
        TBColor({Color::Hex(0x06D6A0), Color::Hex(0x1B9AAA), Color::Hex(0x4CC9F0),
                 Color::Hex(0x48BFE3), Color::Hex(0x56CFE1)}),
        // Candy: pinks and violets.
        TBColor({Color::Hex(0xF15BB5), Color::Hex(0x9B5DE5), Color::Hex(0xC77DFF),
                 Color::Hex(0xFF85A1), Color::Hex(0xE0AAFF)}),
        // Meadow: fresh greens with a lime.
        TBColor({Color::Hex(0x80ED99), Color::Hex(0x57CC99), Color::Hex(0x38A3A5),
                 Color::Hex(0xC7F464), Color::Hex(0x9EF01A)}),
        // Dusk: indigo to sky.
        TBColor({Color::Hex(0x4361EE), Color::Hex(0x4895EF), Color::Hex(0x3F37C9),
                 Color::Hex(0x7209B7), Color::Hex(0x560BAD)}),
        // Citrus: yellows and oranges.
        TBColor({Color::Hex(0xFFBE0B), Color::Hex(0xFB5607), Color::Hex(0xFF9F1C),
                 Color::Hex(0xFFE66D), Color::Hex(0xF4A261)}),
    };
}

rt::Color DefaultPlatform() {
    return rt::Color::Hex(0x4CC9F0);
}

}  // namespace Palettes
