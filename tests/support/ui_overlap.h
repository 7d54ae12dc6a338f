#pragma once
// What a player would see wrong in the interface at one moment: visible texts drawn over each
// other, and visible texts (partly) outside the window. Texts are measured by their ink (the
// laid-out lines at the drawn size), not by their rectangles, and cut by their masks.
#include <string>
#include <vector>

#include "platform/runtime/world.h"
#include "platform/ui/ui_geometry.h"

namespace testutil {

struct VisibleText {
    std::string path;  // object names from the root, '/'-joined
    std::string text;
    rt::UiRect ink;  // window pixels, origin bottom-left, cut by the masks above it
    rt::UiRect box;  // the panel drawn behind it (on its object, its parent or a sibling), or empty
};

struct UiOverlapReport {
    std::vector<VisibleText> texts;  // every drawn text with a non-zero alpha, in draw order
    std::vector<std::pair<size_t, size_t>> overlaps;  // indices into texts
    std::vector<size_t> outside;                      // texts not fully inside the window
    // Texts on a panel whose ink (its lines' full height) comes nearer the panel's edges than
    // an inner margin of 0.15 of the drawn font size, or runs past them.
    std::vector<size_t> cramped;
    bool clean() const { return overlaps.empty() && outside.empty() && cramped.empty(); }
    // One line per fault, with paths, texts and rectangles.
    std::string Describe() const;
};

// Lays the interface out for the current screen size and inspects what it would draw.
// Overlaps and overhangs under `tolerance` pixels (antialiasing, rounding) are not reported.
UiOverlapReport InspectVisibleTexts(rt::World& w, float tolerance = 1.0f);

}  // namespace testutil
