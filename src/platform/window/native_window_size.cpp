#include "platform/window/native_window_size.h"

#ifndef __EMSCRIPTEN__
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>  // brings Xlib when SDL has X: kept out of every other file

namespace rt {

void NativeWindowSize(SDL_Window* win, int& w, int& h) {
    SDL_GetWindowSize(win, &w, &h);
#if defined(SDL_VIDEO_DRIVER_X11)
    if (!(SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN)) return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(win, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XWindowAttributes a;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a)) return;
    if (a.width > 0 && a.height > 0) w = a.width, h = a.height;
#endif
}

}  // namespace rt
#endif
