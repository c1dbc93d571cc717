// The stop-icon box once the game's window shows: drawn inside it, answered by
// its OK button, Enter or Escape, and deaf to presses beside it.
#include "platform/FakeLoop.h"

#include "platform/Bitmap.h"
#include "platform/StopBox.h"
#include "platform/SystemDialogs.h"
#include "platform/Timer.h"
#include "platform/Video.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Builds a left-button press addressed by window id, which is how the loop routes SDL input; x and
// y are in the main window's client coordinates.
SDL_Event Press(const Window& w, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = w.Id();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Key(const Window& w, SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = w.Id();
    e.key.keysym.sym = key;
    return e;
}

// Counts presses that reach the main window's own handler, so the test can show that the open box
// lets none through.
struct Pressed : Window {
    using Window::Window;
    int presses = 0;
    void OnMouseDown(MouseButton, ShiftState, int, int) override { ++presses; }
};

class StopBoxTest : public ::testing::Test {
protected:
    // The box is a layer only over a shown main window, so before each test the window is created,
    // shown, painted once and registered with the loop.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_TRUE(EnsureVideo());
        ASSERT_TRUE(main.Create("Quelbrin", 780, 560));
        main.Show();
        main.Update();
        f.loop.SetMainWindow(&main);
    }
    // Clears the loop's main window before the fixture's window is destroyed.
    void TearDown() override { f.loop.SetMainWindow(nullptr); }

    FakeLoop f;
    Pressed main{f.loop};
};

} // namespace

TEST_F(StopBoxTest, ItIsDrawnInsideTheMainWindowAndOnlyItsOwnAnswersCloseIt) {
    struct Answer {
        const char* name;
        bool byKey;
        SDL_Keycode key;
    };
    // Each pass opens the box once and closes it in a different way.
    for (const Answer& a :
         {Answer{"OK button", false, SDLK_UNKNOWN}, Answer{"Enter", true, SDLK_RETURN},
          Answer{"Escape", true, SDLK_ESCAPE}}) {
        SCOPED_TRACE(a.name);
        bool checked = false;
        Timer t(f.loop);
        t.SetInterval(10);
        StopBox* open = nullptr;
        // Fires inside ShowSystemError's modal loop and acts only when the box is the top layer
        // and the queue has drained. The first pass queues two presses; the second checks that
        // they changed nothing and queues the answer.
        t.OnTimer = [&] {
            const auto& layers = main.Layers();
            if (layers.empty() || !f.queue.empty()) return;
            auto* box = dynamic_cast<StopBox*>(layers.back());
            ASSERT_NE(box, nullptr);
            if (open == nullptr) {
                open = box;
                // A press beside it and a press on its body first.
                const Point o = box->LayerOrigin();
                // (5,5) lies outside the box; the second press hits its body away from the button.
                f.queue = {Press(main, 5, 5), Press(main, o.x + 20, o.y + 40)};
                return;
            }
            EXPECT_EQ(box->ModalResult(), mrNone);
            EXPECT_EQ(main.presses, 0);
            // The sign's red is in the main window's picture.
            const Point o = box->LayerOrigin();
            // The colour is read from main's back buffer, which shows the box is painted into the
            // main window's picture rather than into a window of its own.
            EXPECT_EQ(main.BackBuffer().PixelColor(o.x + 14 + 16, o.y + 34 + 4), RGB(196, 28, 28));
            checked = true;
            const Rect ok = box->OkButton();
            // Button coordinates are relative to the box; adding the layer origin turns them into
            // main-window coordinates, and the press lands 5 pixels inside the button's corner.
            if (a.byKey)
                f.queue = {Key(main, a.key)};
            else
                f.queue = {Press(main, o.x + ok.left + 5, o.y + ok.top + 5)};
        };
        // Blocks until the box closes, so checked and the empty layer list are tested only after
        // an answer has closed it.
        ShowSystemError(f.loop, "Quelbrin", "Cannot save game to /nowhere/game.sav.");
        EXPECT_TRUE(checked);
        EXPECT_TRUE(main.Layers().empty());
    }
}

TEST_F(StopBoxTest, WithoutAShownMainWindowItIsNotOpened) {
    main.Hide();
    StopBox box(f.loop);
    // With main hidden, Run returns false and the box never opens.
    EXPECT_FALSE(box.Run("Quelbrin", "General game error."));
    EXPECT_FALSE(box.IsOpen());
}
