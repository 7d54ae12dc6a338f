#pragma once
// The window's size as the display server has it, in window units.
struct SDL_Window;

namespace rt {

// Without a window manager a full-screen switch is never carried out, yet SDL reports the
// screen's size: under X the window's own attributes tell what it really is. Elsewhere, and
// out of full screen (where SDL follows the server's notices, and a round trip a frame is
// not wanted), SDL's answer stands.
void NativeWindowSize(SDL_Window* win, int& w, int& h);

}  // namespace rt
