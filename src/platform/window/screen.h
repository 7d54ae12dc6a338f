#pragma once
// Size of the drawing surface in pixels. The window (or, headless, the --window option)
// sets it; layout and hit testing read it, so it exists even without a renderer.
namespace rt {

// Pixels along each edge that a notch, rounded corners or a home bar may cover.
struct ScreenInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const ScreenInsets&) const = default;
};

struct Screen {
    static int width();
    static int height();
    static void SetSize(int w, int h);  // ignored unless both are positive
    // The interface stays inside these; the picture still fills the whole surface.
    static ScreenInsets insets();
    static void SetInsets(ScreenInsets in);  // negative edges read as 0
};

}  // namespace rt
