/*
 * Implements the window: it starts SDL's video system once, turns SDL events into handler calls in
 * logical coordinates, and composes every paint in a back buffer that is shown at gScale times its
 * size. A window created over a shown one becomes a layer. The host lists it in mLayers and the
 * layer points back through mHost, so Destroy has to undo both links. Invalidating a visible layer
 * also marks its rectangle on the host. The host's Paint repaints dirty layers, draws itself and
 * its edit boxes, copies each visible layer's back buffer to its LayerRect, then presents the
 * result and publishes the list of layers.
 */
#include "platform/Window.h"

#include "platform/Canvas.h"
#include "platform/CursorTable.h"
#include "platform/EditBox.h"
#include "platform/EventLoop.h"
#include "platform/Scale.h"
#include "platform/Video.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace {
// Holds the reason from the first and only attempt; EnsureVideo never retries, so this text is
// never replaced.
std::string gVideoError;
}

const std::string& VideoError() {
    return gVideoError;
}

bool EnsureVideo() {
    // The first call decides for the whole process: later calls return the same answer, even if a
    // display becomes available afterwards.
    static bool tried = false, ok = false;
    if (tried) return ok;
    tried = true;
    // We decide ourselves when the program ends: a close goes through the
    // window's close query, not straight to SDL_QUIT.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // A click that gives the window focus also reaches it as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The picture is composed in memory and shown as it is: the system's own
    // framebuffer does that without loading an OpenGL driver (on a machine
    // without a GPU, a software one of 60 MB).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!ok) gVideoError = SDL_GetError();
    // Without a window system SDL falls back to drawing off-screen, where the
    // game would run unseen: that counts as no video unless it was asked for.
    if (ok) {
        const char* driver = SDL_GetCurrentVideoDriver();
        const bool hidden =
            driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
        // Setting SDL_VIDEODRIVER to offscreen or dummy on purpose keeps the video system running;
        // only falling back to them unasked counts as failure.
        if (hidden && !SDL_getenv("SDL_VIDEODRIVER")) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            ok = false;
            // SDL drops the reason of the drivers it tried before falling back.
            const char* display = SDL_getenv("DISPLAY");
            gVideoError = display && *display
                              ? std::string("the display ") + display + " did not accept the game"
                              : "no window system (only an off-screen video driver)";
        }
        // The replacement X error handler is installed only on the x11 driver.
        if (ok && driver && std::strcmp(driver, "x11") == 0) KeepXErrorsFromEndingTheGame();
    }
    // Text input runs only while an edit box has the focus.
    if (ok) SDL_StopTextInput();
    return ok;
}

namespace {

// KMOD_SHIFT, KMOD_ALT and KMOD_CTRL each cover the left and the right key, so either one sets the
// flag.
ShiftState KeyShift(Uint16 mod) {
    ShiftState s = 0;
    if (mod & KMOD_SHIFT) s |= ssShift;
    if (mod & KMOD_ALT) s |= ssAlt;
    if (mod & KMOD_CTRL) s |= ssCtrl;
    return s;
}

// For example, left and right buttons held give ssLeft | ssRight = 24.
ShiftState ButtonShift(Uint32 buttons) {
    ShiftState s = 0;
    if (buttons & SDL_BUTTON_LMASK) s |= ssLeft;
    if (buttons & SDL_BUTTON_RMASK) s |= ssRight;
    if (buttons & SDL_BUTTON_MMASK) s |= ssMiddle;
    return s;
}

// False for any other button, such as the side buttons, and HandleEvent then drops the event.
bool ToButton(Uint8 b, MouseButton& out) {
    switch (b) {
    case SDL_BUTTON_LEFT:
        out = mbLeft;
        return true;
    case SDL_BUTTON_RIGHT:
        out = mbRight;
        return true;
    case SDL_BUTTON_MIDDLE:
        out = mbMiddle;
        return true;
    default:
        return false;
    }
}

// Shared by every window; SetScale keeps it between 1 and MaxScale.
int gScale = 1;

Point Logical(int x, int y) {
    return PhysicalToLogical({x, y}, gScale);
}

// Copies the rectangle r of a logical picture into dst at n times its size,
// each pixel becoming an n x n block; both 32-bit surfaces of the same layout.
void BlitScaled32(SDL_Surface* src, const SDL_Rect& r, SDL_Surface* dst, int n) {
    // Clips only at the right and bottom so the enlarged copy stays inside dst. With dst 800 wide
    // and n = 3, 266 logical columns fit, so r.x = 200 and r.w = 100 give w = 66.
    const int w = std::min(r.w, dst->w / n - r.x), h = std::min(r.h, dst->h / n - r.y);
    if (w <= 0 || h <= 0) return;
    SDL_LockSurface(src);
    SDL_LockSurface(dst);
    for (int y = 0; y < h; ++y) {
        // The pitch is in bytes, so the row offset is added to a byte pointer before casting to
        // 32-bit pixels.
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) +
                                                           (r.y + y) * src->pitch) +
                           r.x;
        // Logical row r.y + y starts at screen row (r.y + y) * n and column r.x * n.
        auto* first = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) +
                                                (r.y + y) * n * dst->pitch) +
                      r.x * n;
        Uint32* to = first;
        for (int x = 0; x < w; ++x) {
            const Uint32 c = from[x];
            for (int k = 0; k < n; ++k)
                *to++ = c;
        }
        // The other rows of the block repeat the first.
        for (int k = 1; k < n; ++k)
            std::memcpy(reinterpret_cast<Uint8*>(first) + k * dst->pitch, first,
                        size_t(w) * size_t(n) * 4);
    }
    SDL_UnlockSurface(dst);
    SDL_UnlockSurface(src);
}

// An empty rectangle leaves the other unchanged, so on a clean window Invalidate(r) sets mDirty to
// exactly r.
Rect Union(const Rect& a, const Rect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

} // namespace

// Registers with the loop; the destructor removes the window before Destroy.
Window::Window(EventLoop& loop) : mLoop(loop) {
    mLoop.Add(this);
}

Window::Window() : Window(EventLoop::Main()) {}

Window::~Window() {
    mLoop.Remove(this);
    Destroy();
}

// For example, 0 becomes 1.
void Window::SetScale(int scale) {
    gScale = std::clamp(scale, 1, MaxScale);
}

int Window::Scale() {
    return gScale;
}

bool Window::Create(const std::string& caption, int width, int height, Window* over) {
    // Creating an open window again changes nothing, neither its caption nor its size.
    if (IsOpen()) return true;
    mCaption = caption;
    // Over a layer, the new window joins that layer's host instead, so layers stay one level deep.
    // Because it is appended after the existing layers, it is drawn above them.
    Window* host = over && over->mHost ? over->mHost : over;
    if (host && host != this && host->mWindow && host->mVisible) {
        // Drawn inside the shown window: nothing for a window manager to misplace.
        mHost = host;
        // A layer's size stays logical and is not multiplied by the scale; each side is at least
        // 1.
        mLayerWidth = std::max(width, 1);
        mLayerHeight = std::max(height, 1);
        host->mLayers.push_back(this);
        Invalidate();
        return true;
    }
    if (!EnsureVideo()) return false;
    // For example, 320 x 200 at scale 2 gives a 640 x 400 system window.
    width *= gScale;
    height *= gScale;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (over && over->IsOpen()) {
        const Rect b = over->Bounds();
        x = b.left + (b.Width() - width) / 2;
        y = b.top + (b.Height() - height) / 2;
    }
    mWindow = SDL_CreateWindow(caption.c_str(), x, y, width, height,
                               SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    if (!mWindow) return false;
    mId = SDL_GetWindowID(mWindow);
    Invalidate();
    return true;
}

// Integer division centres the layer. A host of 640 x 480 with a 300 x 101 layer gives (170, 189);
// a layer larger than its host gets a negative origin.
Point Window::LayerOrigin() const {
    if (!mHost) return {};
    return {(mHost->ClientWidth() - mLayerWidth) / 2, (mHost->ClientHeight() - mLayerHeight) / 2};
}

Rect Window::LayerRect() const {
    const Point o = LayerOrigin();
    return {o.x, o.y, o.x + mLayerWidth, o.y + mLayerHeight};
}

const Window* Window::TopLayer() const {
    for (auto it = mLayers.rbegin(); it != mLayers.rend(); ++it)
        if ((*it)->mVisible) return *it;
    return this;
}

// A layer has no SDL window, so it asks about its host's window.
bool Window::HasMouseFocus() const {
    const Window* top = mHost ? mHost : this;
    return top->mWindow && SDL_GetMouseFocus() == top->mWindow;
}

void Window::SetIcon(const Bitmap& icon) {
    if (mWindow && icon.Surface()) SDL_SetWindowIcon(mWindow, icon.Surface());
}

// Detached layers count as closed (no host, no window) and are neither repainted nor told. A layer
// marks its old area on the host while mHost is still set, since LayerRect needs it. It then
// leaves the list and lets the host reapply the cursor of the new top layer. It returns early
// because a layer never owns an SDL window.
void Window::Destroy() {
    for (Window* layer : mLayers) {
        layer->mHost = nullptr;
        layer->mVisible = false;
    }
    mLayers.clear();
    if (mHost) {
        if (mFocus) SDL_StopTextInput();
        mHost->Invalidate(LayerRect());
        std::erase(mHost->mLayers, this);
        if (mHost->HasMouseFocus()) mHost->ApplyCursor();
        mHost = nullptr;
        mVisible = false;
        return;
    }
    if (!mWindow) return;
    if (mFocus) SDL_StopTextInput();
    SDL_DestroyWindow(mWindow);
    mWindow = nullptr;
    mId = 0;
    mVisible = false;
}

// mVisible is set before Invalidate, because Invalidate forwards to the host only for a visible
// layer.
void Window::Show() {
    mVisible = true;
    Invalidate();
    if (mHost) {
        if (mFocus && mFocus->Visible()) SDL_StartTextInput();
        if (HasMouseFocus()) mHost->ApplyCursor();
        return;
    }
    if (!mWindow) return;
    SDL_ShowWindow(mWindow);
    SDL_RaiseWindow(mWindow);
    if (mFocus && mFocus->Visible()) SDL_StartTextInput();
}

// Once hidden, the layer's own Invalidate would no longer reach the host, so the host is marked
// directly.
void Window::Hide() {
    if (mHost) {
        mVisible = false;
        if (mFocus) SDL_StopTextInput();
        mHost->Invalidate(LayerRect());
        if (HasMouseFocus()) mHost->ApplyCursor();
        return;
    }
    mVisible = false;
    if (!mWindow) return;
    if (mFocus) SDL_StopTextInput();
    SDL_HideWindow(mWindow);
}

// A modal window stays open here; only its result becomes Cancel when none was set.
void Window::Close() {
    if (!OnCloseQuery()) return;
    if (mLoop.ModalWindow() == this) {
        if (mModalResult == mrNone) mModalResult = mrCancel;
        return;
    }
    // Read before Destroy clears mWindow and mVisible, so OnClosed runs only for a window that was
    // open or shown.
    const bool wasOpen = mWindow != nullptr || mVisible;
    Destroy();
    if (wasOpen) OnClosed();
    if (mLoop.MainWindow() == this) mLoop.Quit();
}

void Window::Minimize() {
    if (mWindow) SDL_MinimizeWindow(mWindow);
}

bool Window::Minimized() const {
    return mWindow && (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_MINIMIZED);
}

// A layer keeps only the size, converted to logical pixels (600 x 400 at scale 2 gives 300 x 200).
// Its old area is marked first because the new size moves its centred place.
void Window::SetBounds(int left, int top, int width, int height) {
    if (mHost) {
        mHost->Invalidate(LayerRect());
        mLayerWidth = std::max(width / gScale, 1);
        mLayerHeight = std::max(height / gScale, 1);
        Invalidate();
        return;
    }
    if (!mWindow) return;
    SDL_SetWindowSize(mWindow, std::max(width, 1), std::max(height, 1));
    SDL_SetWindowPosition(mWindow, left, top);
    Invalidate();
}

// A layer's screen position is its host's position plus its origin times the scale.
Rect Window::Bounds() const {
    if (mHost) {
        const Rect h = mHost->Bounds();
        const Point o = LayerOrigin();
        const int left = h.left + o.x * gScale, top = h.top + o.y * gScale;
        return {left, top, left + mLayerWidth * gScale, top + mLayerHeight * gScale};
    }
    if (!mWindow) return {};
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(mWindow, &x, &y);
    SDL_GetWindowSize(mWindow, &w, &h);
    return {x, y, x + w, y + h};
}

// Truncates: an 801-pixel-wide window at scale 2 composes 400 columns.
int Window::ClientWidth() const {
    return Bounds().Width() / gScale;
}
int Window::ClientHeight() const {
    return Bounds().Height() / gScale;
}

void Window::SetFullScreenDesktop(bool on) {
    if (!mWindow) return;
    SDL_SetWindowFullscreen(mWindow, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    Invalidate();
}

// SDL_WINDOW_FULLSCREEN_DESKTOP includes the plain fullscreen bit, so the whole mask is compared
// and plain fullscreen does not count.
bool Window::FullScreenDesktop() const {
    return mWindow && (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                          SDL_WINDOW_FULLSCREEN_DESKTOP;
}

Point Window::ScreenToClient(Point p) const {
    const Rect b = Bounds();
    return Logical(p.x - b.left, p.y - b.top);
}

Point Window::ClientToScreen(Point p) const {
    const Rect b = Bounds();
    return {p.x * gScale + b.left, p.y * gScale + b.top};
}

Point Window::PointerScreenPos() {
    if (!EnsureVideo()) return {};
    Point p;
    SDL_GetGlobalMouseState(&p.x, &p.y);
    return p;
}

// A layer asks about its host's display; a failed display index falls back to the first screen.
Point Window::ScreenSize() const {
    if (!EnsureVideo()) return {};
    SDL_Window* shown = mHost ? mHost->mWindow : mWindow;
    const int display = shown ? std::max(SDL_GetWindowDisplayIndex(shown), 0) : 0;
    SDL_Rect r{0, 0, 0, 0};
    if (SDL_GetDisplayBounds(display, &r) != 0) return {};
    return {r.w, r.h};
}

void Window::Invalidate() {
    // Deliberately larger than any window; Paint clips it to the real size.
    mDirty = {0, 0, 1 << 20, 1 << 20};
    // The host paints its layers, so it must paint too.
    if (mHost && mVisible) mHost->Invalidate(LayerRect());
}

// r is in this window's logical coordinates and reaches the host shifted by the origin: (10, 10,
// 50, 30) with origin (170, 189) becomes (180, 199, 220, 219).
void Window::Invalidate(const Rect& r) {
    mDirty = Union(mDirty, r);
    if (mHost && mVisible) {
        const Point o = LayerOrigin();
        mHost->Invalidate(Rect{r.left + o.x, r.top + o.y, r.right + o.x, r.bottom + o.y});
    }
}

void Window::Update() {
    if (NeedsPaint()) Paint();
}

// Layers are painted first, so their back buffers are current when they are copied below.
void Window::Paint() {
    if (!mVisible) return;
    // The layers' pictures first: repainting one marks its place here.
    for (Window* layer : mLayers)
        if (layer->mVisible && layer->NeedsPaint()) layer->Paint();
    int w = 0, h = 0;
    if (mHost) {
        w = mLayerWidth;
        h = mLayerHeight;
    } else if (mWindow) {
        SDL_GetWindowSize(mWindow, &w, &h);
        w /= gScale;
        h /= gScale;
    } else {
        w = mBackBuffer.Width();
        h = mBackBuffer.Height();
    }
    // OnPaint still redraws the whole canvas; the clipped rectangle only limits what Present
    // copies to the screen.
    const Rect dirty{std::max(mDirty.left, 0), std::max(mDirty.top, 0), std::min(mDirty.right, w),
                     std::min(mDirty.bottom, h)};
    mDirty = {};
    if (dirty.IsEmpty()) return;
    mBackBuffer.SetSize(w, h);
    Canvas& canvas = mBackBuffer.GetCanvas();
    OnPaint(canvas);
    for (EditBox* box : mEditBoxes)
        if (box->Visible()) box->Paint(canvas);
    for (Window* layer : mLayers)
        if (layer->mVisible) {
            const Rect to = layer->LayerRect();
            canvas.CopyRect(to, layer->mBackBuffer, Rect{0, 0, to.Width(), to.Height()});
        }
    // A layer stops here: its picture stays in its back buffer until the host copies it.
    if (!mWindow) return;
    Present(dirty, w, h);
    // Told only once the picture shows them.
    std::string layers;
    for (const Window* layer : mLayers)
        if (layer->mVisible) {
            const Rect r = layer->LayerRect();
            // Screen pixels within the host window: at scale 2, the layer rect (170, 189, 470,
            // 290) gives "340 378 600 202 caption".
            layers += std::to_string(r.left * gScale) + " " + std::to_string(r.top * gScale) + " " +
                      std::to_string(r.Width() * gScale) + " " +
                      std::to_string(r.Height() * gScale) + " " + layer->mCaption + "\n";
        }
    // Published only when the text changes, so a paint that leaves the layers as they were makes
    // no X request.
    if (layers != mPublishedLayers) {
        mPublishedLayers = layers;
        PublishLayers(mWindow, layers);
    }
}

// Shows the logical rectangle dirty of the back buffer (w x h) on the window.
void Window::Present(const Rect& dirty, int w, int h) {
    SDL_Surface* screen = SDL_GetWindowSurface(mWindow);
    SDL_Surface* picture = mBackBuffer.Surface();
    if (!screen || !picture) return;
    const int n = gScale;
    SDL_Rect r{dirty.left, dirty.top, dirty.Width(), dirty.Height()};
    SDL_Rect to{r.x * n, r.y * n, r.w * n, r.h * n};
    // The surface's blend mode is restored afterwards, so other blits of the back buffer are
    // unaffected.
    if (n == 1) {
        // Copied as it is: a blending blit would mix pixels the text left
        // translucent with the window's previous picture.
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        SDL_GetSurfaceBlendMode(picture, &mode);
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(picture, &r, screen, &to);
        SDL_SetSurfaceBlendMode(picture, mode);
    } else if (screen->format->BytesPerPixel == 4 &&
               screen->format->Rmask == picture->format->Rmask &&
               screen->format->Gmask == picture->format->Gmask &&
               screen->format->Bmask == picture->format->Bmask) {
        BlitScaled32(picture, r, screen, n);
    } else {
        SDL_BlitScaled(picture, &r, screen, &to);
    }
    // Room for the dirty area and the two black strips.
    SDL_Rect rects[3] = {to};
    int count = 1;
    // A screen that is no multiple of n keeps a black strip right and below.
    if (dirty.right >= w && screen->w > w * n) {
        rects[count] = {w * n, 0, screen->w - w * n, screen->h};
        SDL_FillRect(screen, &rects[count++], SDL_MapRGB(screen->format, 0, 0, 0));
    }
    if (dirty.bottom >= h && screen->h > h * n) {
        rects[count] = {0, h * n, screen->w, screen->h - h * n};
        SDL_FillRect(screen, &rects[count++], SDL_MapRGB(screen->format, 0, 0, 0));
    }
    SDL_UpdateWindowSurfaceRects(mWindow, rects, count);
}

// A layer's entry is applied through its host, which shows only the topmost shown layer's entry,
// so a change on a lower layer shows nothing.
void Window::SetCursorEntry(int entry) {
    mCursorEntry = entry;
    if (!HasMouseFocus()) return;
    if (mHost)
        mHost->ApplyCursor();
    else
        ApplyCursor();
}

void Window::ApplyCursor() const {
    // The pointer over a window shows what its topmost layer asks for.
    SDL_Cursor* c = ScreenCursors().Get(TopLayer()->mCursorEntry);
    // When the table gives no cursor for the entry, SDL's default pointer is shown.
    SDL_SetCursor(c ? c : SDL_GetDefaultCursor());
}

int Window::ShowModal() {
    return mLoop.RunModal(*this);
}

// Returns the first visible box that contains the point; the right and bottom edges are outside.
EditBox* Window::EditBoxAt(int x, int y) const {
    for (EditBox* box : mEditBoxes) {
        const Rect& b = box->Bounds();
        if (box->Visible() && x >= b.left && x < b.right && y >= b.top && y < b.bottom) return box;
    }
    return nullptr;
}

// On a hidden window the box only becomes the focus; text input starts at Show. The input
// rectangle adds the layer origin, so it is in pixels of the system window that shows the box.
void Window::Focus(EditBox* box) {
    if (mFocus == box) return;
    mFocus = box;
    if (box && mVisible) {
        SDL_StartTextInput();
        const Rect& b = box->Bounds();
        const Point o = LayerOrigin();
        SDL_Rect r{(b.left + o.x) * gScale, (b.top + o.y) * gScale, b.Width() * gScale,
                   b.Height() * gScale};
        SDL_SetTextInputRect(&r);
    } else if (!box) {
        SDL_StopTextInput();
    }
    Invalidate();
}

void Window::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            Close();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            Invalidate();
            break;
        case SDL_WINDOWEVENT_ENTER:
            ApplyCursor();
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        MouseButton b;
        // Presses of other buttons are dropped here.
        if (!ToButton(e.button.button, b)) break;
        const ShiftState s =
            KeyShift(SDL_GetModState()) | ButtonShift(SDL_GetMouseState(nullptr, nullptr));
        const Point p = Logical(e.button.x, e.button.y);
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            // A press on an edit box is the box's own.
            if (EditBox* box = EditBoxAt(p.x, p.y)) {
                Focus(box);
                break;
            }
            // The pressed button is always in the state: a right press with Shift held gives
            // ssShift | ssRight = 17.
            const ShiftState down = s | (b == mbLeft ? ssLeft : b == mbRight ? ssRight : ssMiddle);
            OnMouseDown(b, down, p.x, p.y);
            // Every press counted as the second or a later click also reaches OnDoubleClick, so a
            // triple click calls it again.
            if (e.button.clicks >= 2) OnDoubleClick(b, down, p.x, p.y);
        } else {
            OnMouseUp(b, s, p.x, p.y);
        }
        break;
    }
    case SDL_MOUSEMOTION: {
        const Point p = Logical(e.motion.x, e.motion.y);
        OnMouseMove(KeyShift(SDL_GetModState()) | ButtonShift(e.motion.state), p.x, p.y);
        break;
    }
    case SDL_MOUSEWHEEL: {
        // Positive dy means away from the player, whatever the system's scroll direction.
        const int dy = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        const Point p = Logical(e.wheel.mouseX, e.wheel.mouseY);
        if (dy != 0) OnMouseWheel(dy, p.x, p.y);
        break;
    }
    case SDL_KEYDOWN: {
        int key = e.key.keysym.sym;
        // The keypad Enter reaches the handlers as vkReturn.
        if (key == SDLK_KP_ENTER) key = vkReturn;
        if (OnKeyDown(key, KeyShift(e.key.keysym.mod))) break;
        // The window is repainted only when the box used the key.
        if (mFocus && mFocus->Visible() && mFocus->HandleKey(key)) Invalidate();
        break;
    }
    case SDL_TEXTINPUT:
        if (mFocus && mFocus->Visible()) {
            mFocus->HandleText(e.text.text);
            Invalidate();
        }
        break;
    default:
        break;
    }
}

// Without an override, the whole picture is black.
void Window::OnPaint(Canvas& canvas) {
    canvas.SetBrushStyle(bsSolid);
    canvas.SetBrushColor(RGB(0, 0, 0));
    canvas.FillRect({0, 0, canvas.Target().Width(), canvas.Target().Height()});
}
void Window::OnMouseDown(MouseButton, ShiftState, int, int) {}
void Window::OnMouseMove(ShiftState, int, int) {}
void Window::OnMouseUp(MouseButton, ShiftState, int, int) {}
void Window::OnDoubleClick(MouseButton, ShiftState, int, int) {}
void Window::OnMouseWheel(int, int, int) {}
bool Window::OnKeyDown(int, ShiftState) {
    return false;
}
bool Window::OnCloseQuery() {
    return true;
}
void Window::OnClosed() {}
