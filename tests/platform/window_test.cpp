// Windows on SDL's dummy video driver: events are made by hand and dispatched
// through the loop, so routing, key preview, edit boxes and painting are
// checked without a display.
#include "platform/FakeLoop.h"

#include "platform/Canvas.h"
#include "platform/EditBox.h"
#include "platform/Timer.h"
#include "platform/Video.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Writes each input callback as a text line in log so that tests can compare the exact order and
// arguments of what reached a window. Each paint fills the whole client area with one colour and
// is counted.
struct Recorder : Window {
    using Window::Window;
    std::vector<std::string> log;
    bool previewEscape = true;
    bool allowClose = true;
    int paints = 0;
    void OnPaint(Canvas& c) override {
        ++paints;
        c.SetBrushColor(RGB(208, 168, 97));
        c.FillRect({0, 0, c.Target().Width(), c.Target().Height()});
    }
    void OnMouseDown(MouseButton b, ShiftState s, int x, int y) override {
        log.push_back("down " + std::to_string(b) + " " + std::to_string(s) + " " +
                      std::to_string(x) + "," + std::to_string(y));
    }
    void OnMouseMove(ShiftState s, int x, int y) override {
        log.push_back("move " + std::to_string(s) + " " + std::to_string(x) + "," +
                      std::to_string(y));
    }
    void OnMouseUp(MouseButton b, ShiftState, int x, int y) override {
        log.push_back("up " + std::to_string(b) + " " + std::to_string(x) + "," +
                      std::to_string(y));
    }
    bool OnKeyDown(int key, ShiftState s) override {
        log.push_back("key " + std::to_string(key) + " " + std::to_string(s));
        // Returning true marks the key as handled in preview. Enter is always kept, Escape only
        // while previewEscape is set, and other keys go on, for example to an edit box.
        return key == vkEscape ? previewEscape : key == vkReturn;
    }
    bool OnCloseQuery() override {
        log.push_back("closequery");
        return allowClose;
    }
    void OnClosed() override { log.push_back("closed"); }
};

// Motion carries the left button in its state mask; presses and releases carry the button code.
SDL_Event Mouse(Uint32 type, const Window& w, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = w.Id();
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.windowID = w.Id();
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event Key(const Window& w, SDL_Keycode key, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = w.Id();
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

// SDL_strlcpy cuts the text to the event's fixed array and always terminates it.
SDL_Event Text(const Window& w, const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = w.Id();
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    return e;
}

SDL_Event WindowEvent(const Window& w, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = w.Id();
    e.window.event = what;
    return e;
}

class WindowTest : public ::testing::Test {
protected:
    // The dummy driver is selected before EnsureVideo so that windows can be created without a
    // display.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_TRUE(EnsureVideo());
    }
};

} // namespace

TEST_F(WindowTest, MouseEventsReachTheWindowWithButtonAndPosition) {
    FakeLoop f;
    Recorder w(f.loop);
    ASSERT_TRUE(w.Create("Quelbrin", 780, 560));
    w.Show();
    f.loop.Dispatch(Mouse(SDL_MOUSEBUTTONDOWN, w, 10, 20));
    f.loop.Dispatch(Mouse(SDL_MOUSEMOTION, w, 11, 22));
    f.loop.Dispatch(Mouse(SDL_MOUSEBUTTONUP, w, 12, 23));
    f.loop.Dispatch(Mouse(SDL_MOUSEBUTTONDOWN, w, 5, 6, SDL_BUTTON_RIGHT));
    // X1 maps to no known button and leaves no log entry.
    f.loop.Dispatch(Mouse(SDL_MOUSEBUTTONDOWN, w, 5, 6, SDL_BUTTON_X1)); // not a button we know
    // The format is "down button shift x,y". Left is button 0 and right is 1, and the shift value
    // carries the held button: 8 with left and 16 with right in these events.
    const std::vector<std::string> want = {"down 0 8 10,20", "move 8 11,22", "up 0 12,23",
                                           "down 1 16 5,6"};
    EXPECT_EQ(w.log, want);
    EXPECT_EQ(w.ClientWidth(), 780);
    EXPECT_EQ(w.ClientHeight(), 560);
}

TEST_F(WindowTest, PaintComposesTheWholeWindowOffScreen) {
    FakeLoop f;
    Recorder w(f.loop);
    ASSERT_TRUE(w.Create("Quelbrin", 64, 32));
    EXPECT_EQ(w.paints, 0);
    // A created but hidden window is skipped by PaintInvalid.
    f.loop.PaintInvalid(); // hidden windows are not painted
    EXPECT_EQ(w.paints, 0);
    w.Show();
    // Show marks the window invalid, so one loop pass paints it once.
    f.loop.RunOnce(0);
    EXPECT_EQ(w.paints, 1);
    EXPECT_EQ(w.BackBuffer().Width(), 64);
    // The bottom-right pixel (63,31) is filled, so OnPaint covered the whole 64×32 buffer.
    EXPECT_EQ(w.BackBuffer().PixelColor(63, 31), RGB(208, 168, 97));
    f.loop.RunOnce(0);
    EXPECT_EQ(w.paints, 1); // nothing invalid, nothing painted
    // Invalidating only part of the window still leads to one OnPaint call on Update.
    w.Invalidate({0, 0, 10, 10});
    w.Update();
    EXPECT_EQ(w.paints, 2);
    // SetBounds takes left, top, width and height; Bounds gives the far edges as 10+100=110 and
    // 20+50=70, and the back buffer takes the new width on Update.
    w.SetBounds(10, 20, 100, 50);
    w.Update();
    EXPECT_EQ(w.BackBuffer().Width(), 100);
    EXPECT_EQ(w.Bounds(), (Rect{10, 20, 110, 70}));
    // Conversion subtracts or adds the bounds origin: 15-10=5 and 25-20=5.
    EXPECT_EQ(w.ScreenToClient({15, 25}), (Point{5, 5}));
    EXPECT_EQ(w.ClientToScreen({5, 5}), (Point{15, 25}));
}

TEST_F(WindowTest, ModalWindowAloneTakesInputAndKeys) {
    FakeLoop f;
    Recorder owner(f.loop), dialog(f.loop);
    ASSERT_TRUE(owner.Create("Quelbrin", 200, 100));
    ASSERT_TRUE(dialog.Create("Message", 50, 40, &owner));
    owner.Show();
    // The owner is still hidden when the dialog is created, so the dialog gets a window of its
    // own, centred at (200-50)/2=75.
    EXPECT_EQ(dialog.Bounds().left, owner.Bounds().left + 75); // centred over its owner

    // Everything aimed at the owner is dropped except the key, which goes to the dialog; the
    // dialog's own press and Escape reach it directly.
    f.queue = {Mouse(SDL_MOUSEBUTTONDOWN, owner, 1, 1), WindowEvent(owner, SDL_WINDOWEVENT_CLOSE),
               Key(owner, SDLK_a), // focus still on the owner: the dialog gets it
               Mouse(SDL_MOUSEBUTTONDOWN, dialog, 3, 4), Key(dialog, SDLK_ESCAPE)};
    Timer t(f.loop);
    t.SetInterval(10);
    // This is what ends ShowModal: once every queued event is consumed, the dialog is given
    // Cancel.
    t.OnTimer = [&] {
        if (f.queue.empty()) dialog.SetModalResult(mrCancel);
    };
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    // The owner saw nothing, not even its close event, and stays open.
    EXPECT_TRUE(owner.log.empty());
    const std::vector<std::string> want = {"key 97 0", "down 0 8 3,4", "key 27 0"};
    EXPECT_EQ(dialog.log, want);
    EXPECT_TRUE(owner.IsOpen());
}

TEST_F(WindowTest, CloseGoesThroughTheCloseQuery) {
    FakeLoop f;
    Recorder main(f.loop), dialog(f.loop);
    ASSERT_TRUE(main.Create("Quelbrin", 100, 100));
    f.loop.SetMainWindow(&main);
    // A close query that returns false keeps the main window open and leaves the loop running.
    main.allowClose = false;
    f.loop.Dispatch(WindowEvent(main, SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(main.IsOpen());
    EXPECT_FALSE(f.loop.QuitCalled());

    // A close of a modal window ends it with Cancel.
    ASSERT_TRUE(dialog.Create("Message", 50, 50));
    // Closing a modal window ends ShowModal with mrCancel.
    f.queue = {WindowEvent(dialog, SDL_WINDOWEVENT_CLOSE)};
    EXPECT_EQ(dialog.ShowModal(), mrCancel);

    main.allowClose = true;
    main.log.clear();
    // With the query allowed, OnCloseQuery runs before OnClosed, and closing the main window quits
    // the loop.
    f.loop.Dispatch(WindowEvent(main, SDL_WINDOWEVENT_CLOSE));
    EXPECT_FALSE(main.IsOpen());
    EXPECT_TRUE(f.loop.QuitCalled());
    EXPECT_EQ(main.log, (std::vector<std::string>{"closequery", "closed"}));
}

TEST_F(WindowTest, KeyPreviewComesBeforeTheEditBox) {
    FakeLoop f;
    Recorder w(f.loop);
    ASSERT_TRUE(w.Create("Message", 300, 170));
    w.Show();
    // The box takes focus once visible, and text events for w go to it.
    EditBox box(w);
    box.SetBounds({40, 108, 260, 128});
    box.SetText("Bar");
    box.SetVisible(true);
    EXPECT_TRUE(box.Focused());
    // Trace: "Bar" plus "ry's" gives "Barry's". Backspace gives "Barry'", Left moves before the
    // quote, Delete gives "Barry" and "é" gives "Barryé". Enter is kept by w's preview.
    for (const SDL_Event& e : {Text(w, "ry's"), Key(w, SDLK_BACKSPACE), Key(w, SDLK_LEFT),
                               Key(w, SDLK_DELETE), Text(w, "é"), Key(w, SDLK_RETURN)})
        f.loop.Dispatch(e);
    EXPECT_EQ(box.Text(), "Barryé");
    EXPECT_EQ(w.log.back(), "key 13 0"); // the window saw Enter first and kept it
    f.loop.Dispatch(Key(w, SDLK_BACKSPACE));
    EXPECT_EQ(box.Text(), "Barry"); // a two-byte character goes in one step

    // A press on the box is the box's own; the window does not see it.
    w.log.clear();
    // (50,110) lies inside the box's bounds 40..260 by 108..128.
    f.loop.Dispatch(Mouse(SDL_MOUSEBUTTONDOWN, w, 50, 110));
    EXPECT_TRUE(w.log.empty());

    w.Update();
    const Bitmap& b = w.BackBuffer();
    // The box is drawn after the window's own painting, so its frame covers the window colour
    // while (39,108), just outside, keeps it.
    EXPECT_EQ(b.PixelColor(40, 108), RGB(255, 255, 255)); // its frame over the painting
    EXPECT_EQ(b.PixelColor(45, 126), RGB(0, 0, 0));       // its own background
    EXPECT_EQ(b.PixelColor(39, 108), RGB(208, 168, 97));

    box.SetVisible(false);
    // A hidden box ignores text.
    f.loop.Dispatch(Text(w, "x"));
    EXPECT_EQ(box.Text(), "Barry");
    box.SetMaxLength(6);
    box.SetVisible(true);
    // Two more bytes would make 7 against a limit of 6, so the whole insert is refused rather than
    // cut.
    f.loop.Dispatch(Text(w, "xy")); // would pass the limit
    EXPECT_EQ(box.Text(), "Barry");
    // The limit is applied when text is set. The limit counts bytes: 3 would end inside the
    // two-byte character, so only "ab" is kept.
    box.SetText("ab\xC3\xA9z");
    box.SetMaxLength(3);
    box.SetText("ab\xC3\xA9z"); // never half a character
    EXPECT_EQ(box.Text(), "ab");
}

namespace {

// A layer that paints itself in one colour.
struct Plain : Recorder {
    using Recorder::Recorder;
    // Its single colour, read back from the owner's buffer, shows exactly where the dialog lies.
    Color color = RGB(10, 20, 30);
    void OnPaint(Canvas& c) override {
        c.SetBrushStyle(bsSolid);
        c.SetBrushColor(color);
        c.FillRect({0, 0, c.Target().Width(), c.Target().Height()});
    }
};

} // namespace

TEST_F(WindowTest, ADialogOverAShownWindowIsALayerOfItsPictureAndTakesItsInput) {
    FakeLoop f;
    Recorder owner(f.loop);
    Plain dialog(f.loop);
    ASSERT_TRUE(owner.Create("Quelbrin", 200, 100));
    owner.Show();
    owner.Update();
    // Created after the owner was shown and painted, the dialog becomes a layer of the owner's
    // picture instead of a system window.
    ASSERT_TRUE(dialog.Create("Message", 50, 40, &owner));
    ASSERT_TRUE(dialog.IsLayer());
    EXPECT_EQ(dialog.Handle(), nullptr) << "no system window of its own";
    // Centred: (200-50)/2=75 and (100-40)/2=30.
    EXPECT_EQ(dialog.LayerOrigin(), (Point{75, 30}));
    EXPECT_EQ(dialog.Bounds().left - owner.Bounds().left, 75);
    EXPECT_EQ(dialog.ClientWidth(), 50);

    // Every event arrives at the owner's system window, as SDL delivers them.
    f.queue = {Mouse(SDL_MOUSEBUTTONDOWN, owner, 10, 10), // beside the dialog
               Mouse(SDL_MOUSEMOTION, owner, 80, 35), Mouse(SDL_MOUSEBUTTONDOWN, owner, 80, 35),
               Key(owner, SDLK_a), WindowEvent(owner, SDL_WINDOWEVENT_CLOSE)};
    bool checkedPicture = false;
    Timer t(f.loop);
    t.SetInterval(10);
    t.OnTimer = [&] {
        if (!f.queue.empty()) return;
        // While it is open the owner's picture holds the dialog at its place.
        const Bitmap& b = owner.BackBuffer();
        // (75,30) and (124,69) are the dialog's first and last pixels; (74,30) and (125,70) lie
        // just outside it.
        EXPECT_EQ(b.PixelColor(75, 30), RGB(10, 20, 30));
        EXPECT_EQ(b.PixelColor(124, 69), RGB(10, 20, 30));
        EXPECT_EQ(b.PixelColor(74, 30), RGB(208, 168, 97));
        EXPECT_EQ(b.PixelColor(125, 70), RGB(208, 168, 97));
        checkedPicture = true;
        dialog.SetModalResult(mrOk);
    };
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_TRUE(checkedPicture);
    EXPECT_TRUE(owner.log.empty()) << "the owner's hot areas are dead while the dialog is open";
    // Owner coordinates are shifted by the layer origin: (10,10) becomes (-65,-20) and (80,35)
    // becomes (5,5). Even the press outside the dialog goes to it, and the owner's close event is
    // swallowed.
    const std::vector<std::string> want = {"down 0 8 -65,-20", "move 8 5,5", "down 0 8 5,5",
                                           "key 97 0"};
    EXPECT_EQ(dialog.log, want);
    EXPECT_TRUE(owner.IsOpen());

    // Closed: the owner paints without it and takes its input again.
    dialog.Close();
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_TRUE(owner.Layers().empty());
    f.loop.PaintInvalid();
    EXPECT_EQ(owner.BackBuffer().PixelColor(80, 35), RGB(208, 168, 97));
    f.loop.Dispatch(Mouse(SDL_MOUSEBUTTONDOWN, owner, 80, 35));
    EXPECT_EQ(owner.log, (std::vector<std::string>{"down 0 8 80,35"}));
}

TEST_F(WindowTest, ALayerFollowsItsHostsSizeAndScaleAndRepaintsOnlyWhenMarked) {
    FakeLoop f;
    Recorder owner(f.loop);
    Plain dialog(f.loop);
    ASSERT_TRUE(owner.Create("Quelbrin", 200, 100));
    owner.Show();
    ASSERT_TRUE(dialog.Create("Message", 50, 40, &owner));
    dialog.Show();
    // The shown dialog sits at (75,30) to (125,70), so (100,50) is inside it.
    f.loop.PaintInvalid();
    EXPECT_EQ(owner.BackBuffer().PixelColor(100, 50), RGB(10, 20, 30));
    const int paints = dialog.paints;
    // Repainting only the owner reuses the dialog's cached picture without calling its OnPaint.
    owner.Invalidate();
    f.loop.PaintInvalid();
    EXPECT_EQ(dialog.paints, paints) << "the owner reuses the dialog's picture";
    EXPECT_EQ(owner.BackBuffer().PixelColor(100, 50), RGB(10, 20, 30));

    // A change of the dialog alone reaches the screen through its owner.
    dialog.color = RGB(200, 0, 0);
    // The dialog has no window of its own, so invalidating it marks its owner for painting.
    dialog.Invalidate();
    EXPECT_TRUE(owner.NeedsPaint());
    f.loop.PaintInvalid();
    EXPECT_EQ(owner.BackBuffer().PixelColor(100, 50), RGB(200, 0, 0));

    // Twice the size: still centred, in the owner's logical picture.
    owner.SetBounds(0, 0, 400, 300);
    EXPECT_EQ(dialog.LayerOrigin(), (Point{175, 130}));
    dialog.SetBounds(0, 0, 100, 20);
    EXPECT_EQ(dialog.ClientWidth(), 100);
    EXPECT_EQ(dialog.LayerOrigin(), (Point{150, 140}));
    f.loop.PaintInvalid();
    EXPECT_EQ(owner.BackBuffer().PixelColor(150, 140), RGB(200, 0, 0));
    EXPECT_EQ(owner.BackBuffer().PixelColor(149, 140), RGB(208, 168, 97));
    // Hiding the dialog removes it from the owner's next picture.
    dialog.Hide();
    f.loop.PaintInvalid();
    EXPECT_EQ(owner.BackBuffer().PixelColor(150, 140), RGB(208, 168, 97));

    // A window that is not shown yet cannot hold a layer: the dialog gets its own.
    Recorder hidden(f.loop);
    Plain other(f.loop);
    ASSERT_TRUE(hidden.Create("Quelbrin", 100, 100));
    ASSERT_TRUE(other.Create("Message", 20, 20, &hidden));
    EXPECT_FALSE(other.IsLayer());
    EXPECT_NE(other.Handle(), nullptr);
}
