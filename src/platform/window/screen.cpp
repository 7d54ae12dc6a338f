#include "platform/window/screen.h"

namespace rt {

namespace {
int g_width = 540;
int g_height = 960;
ScreenInsets g_insets;
}  // namespace

int Screen::width() {
    return g_width;
}
int Screen::height() {
    return g_height;
}
void Screen::SetSize(int w, int h) {
    if (w <= 0 || h <= 0) return;
    g_width = w;
    g_height = h;
}
ScreenInsets Screen::insets() {
    return g_insets;
}
void Screen::SetInsets(ScreenInsets in) {
    auto edge = [](float v) { return v > 0 ? v : 0.0f; };
    g_insets = {edge(in.left), edge(in.top), edge(in.right), edge(in.bottom)};
}

}  // namespace rt
