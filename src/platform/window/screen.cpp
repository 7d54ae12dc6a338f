/*
 * Holds the size in two globals that start at 540 by 960, so readers have usable values early.
 */
#include "platform/window/screen.h"

namespace rt {

namespace {
int g_width = 540;
int g_height = 960;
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

}  // namespace rt
