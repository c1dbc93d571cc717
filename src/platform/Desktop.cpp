/*
 * Gives a test override when both its sides are positive, otherwise SDL's usable bounds of the
 * window's display; 0 x 0 when video or the query fails.
 */
#include "platform/Desktop.h"

#include "platform/Video.h"
#include "platform/Window.h"

#include <SDL.h>

#include <algorithm>

namespace {

Point& Override() {
    static Point size{0, 0};
    return size;
}

} // namespace

void SetUsableScreenSizeOverride(Point size) {
    Override() = size;
}

Point UsableScreenSize(const Window* window) {
    if (Override().x > 0 && Override().y > 0) return Override();
    if (!EnsureVideo()) return {};
    SDL_Window* handle = window ? window->Handle() : nullptr;
    // A negative index from a failed display lookup falls back to display 0.
    const int display = handle ? std::max(SDL_GetWindowDisplayIndex(handle), 0) : 0;
    SDL_Rect r{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(display, &r) != 0) return {};
    return {r.w, r.h};
}
