// The dialogs drawn inside the main window are no X windows, so a test or a
// tool that drives the game from outside finds them through a property of the
// main window instead: one line per shown layer, "x y width height title".
#include "platform/Video.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>

void PublishLayers(SDL_Window* window, const std::string& text) {
    if (!window) return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    const Atom property = XInternAtom(display, "QUELBRIN_LAYERS", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    XChangeProperty(display, info.info.x11.window, property, utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()),
                    static_cast<int>(text.size()));
    XFlush(display);
}
