#include "scenes/palettes.h"

namespace Palettes {

// The lighter shades are held just dark or saturated enough to stand out from the palest
// sky (cream, mint, lilac) they can meet.
std::vector<TBColor> Road() {
    using rt::Color;
    return {
        // Sunset: coral to amber.
        TBColor({Color::Hex(0xFF6B6B), Color::Hex(0xFF8E53), Color::Hex(0xFFB347),
                 Color::Hex(0xFFC642), Color::Hex(0xF77BA6)}),
        // Lagoon: teal and sea blues.
        TBColor({Color::Hex(0x02B688), Color::Hex(0x1B9AAA), Color::Hex(0x07A7D9),
                 Color::Hex(0x17A6D1), Color::Hex(0x16AAC0)}),
        // Candy: pinks and violets.
        TBColor({Color::Hex(0xF15BB5), Color::Hex(0x9B5DE5), Color::Hex(0xC77DFF),
                 Color::Hex(0xFF7B99), Color::Hex(0xD790FF)}),
        // Meadow: fresh greens with a lime.
        TBColor({Color::Hex(0x6CEC8A), Color::Hex(0x2FB77C), Color::Hex(0x38A3A5),
                 Color::Hex(0xC7F464), Color::Hex(0x9EF01A)}),
        // Dusk: indigo to sky.
        TBColor({Color::Hex(0x4361EE), Color::Hex(0x4895EF), Color::Hex(0x3F37C9),
                 Color::Hex(0x7209B7), Color::Hex(0x560BAD)}),
        // Citrus: yellows and oranges.
        TBColor({Color::Hex(0xFFBE0B), Color::Hex(0xFB5607), Color::Hex(0xFF9F1C),
                 Color::Hex(0xFFE049), Color::Hex(0xF5974C)}),
    };
}

rt::Color DefaultPlatform() {
    return rt::Color::Hex(0x07A7D9);
}

std::vector<rt::Color> Sky() {
    // Soft daylight tints, pale enough to light the scene.
    return {rt::Color::Hex(0xbfe6fb), rt::Color::Hex(0xffd9c7), rt::Color::Hex(0xd3f2d0),
            rt::Color::Hex(0xe6d8fb), rt::Color::Hex(0xfff0bf)};
}

rt::Color NightSky() {
    return rt::Color::Hex(0x0b1026);
}

std::array<std::pair<rt::Color, rt::Color>, 3> Confetti() {
    using rt::Color;
    return {{{Color::Hex(0xFF3D68), Color::Hex(0xFF7A9A)},
             {Color::Hex(0xFFD23C), Color::Hex(0xFFDD48)},
             {Color::Hex(0x00A8C9), Color::Hex(0x5DF195)}}};
}

std::vector<TBColor> ColourSafeRoad() {
    using rt::Color;
    // Each palette one family of hues at about the same low lightness.
    return {
        TBColor({Color::Hex(0x87380B), Color::Hex(0x82400B), Color::Hex(0x76440A),
                 Color::Hex(0x8C3E0B), Color::Hex(0x724809)}),
        TBColor({Color::Hex(0x075959), Color::Hex(0x095A6C), Color::Hex(0x0A557E),
                 Color::Hex(0x086050), Color::Hex(0x085D43)}),
        TBColor({Color::Hex(0x860DA4), Color::Hex(0x7111D1), Color::Hex(0x7E0EB3),
                 Color::Hex(0x5C18EC), Color::Hex(0x461CED)}),
        TBColor({Color::Hex(0x095E08), Color::Hex(0x086020), Color::Hex(0x225C07),
                 Color::Hex(0x086237), Color::Hex(0x315B07)}),
        TBColor({Color::Hex(0x1042C4), Color::Hex(0x1C31ED), Color::Hex(0x0E4BA8),
                 Color::Hex(0x3C2DEE), Color::Hex(0x0C5293)}),
        TBColor({Color::Hex(0x6B4A09), Color::Hex(0x694E09), Color::Hex(0x614E08),
                 Color::Hex(0x635408), Color::Hex(0x5A5207)}),
    };
}

std::array<std::pair<rt::Color, rt::Color>, 3> ColourSafeConfetti() {
    using rt::Color;
    return {{{Color::Hex(0x924A08), Color::Hex(0xAD4409)},
             {Color::Hex(0xB58D00), Color::Hex(0xA79600)},
             {Color::Hex(0x075F85), Color::Hex(0x067533)}}};
}

rt::Color ColourSafeDiamond() {
    return rt::Color::Hex(0x00A0B6);
}

rt::Color ColourSafeLetter() {
    return rt::Color::Hex(0x9B9500);
}

std::vector<TBColor> RoadFor(bool colourSafe) {
    return colourSafe ? ColourSafeRoad() : Road();
}

std::array<std::pair<rt::Color, rt::Color>, 3> ConfettiFor(bool colourSafe) {
    return colourSafe ? ColourSafeConfetti() : Confetti();
}

}  // namespace Palettes
