#pragma once
// Size of the drawing surface in pixels. The window (or, headless, the --window option)
// sets it; layout and hit testing read it, so it exists even without a renderer.
namespace rt {

struct Screen {
    static int width();
    static int height();
    static void SetSize(int w, int h);  // ignored unless both are positive
};

}  // namespace rt
