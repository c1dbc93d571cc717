// The message window: its four modes' sizes, hot areas, keys and clicks, the
// painting probed pixel by pixel, and modal runs ended by real SDL events.
#include "DialogFixture.h"

#include "model/GameInfo.h"
#include "platform/Timer.h"
#include "ui/Message.h"
#include "ui/MessageLook.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The solid colour of the plain background, so any pixel that differs from it was drawn by the
// window.
constexpr Color Backdrop = RGB(20, 30, 40);

class MessageWindowTest : public DialogFixture {
protected:
    // A plain background, so every pixel that differs from it was drawn.
    void PlainBackground() { WriteSolidBmp(folder.Sub("Images/bgmsg.bmp"), 640, 420, Backdrop); }
    // The height of one text line on a default canvas. Wrapped text heights are checked as
    // multiples of it.
    static int LineHeight() {
        Bitmap b(1, 1);
        return b.GetCanvas().TextHeight("A");
    }
    // The addresses the window asked to open, in the order it asked.
    std::vector<std::string> opened;
    // Replaces the window's opener with one that records the address and reports success, so no
    // address is actually opened.
    void RecordAddresses(TformMessage& w) {
        w.mOpenAddress = [this](const std::string& a) {
            opened.push_back(a);
            return true;
        };
    }
};

// Each mode's probes sit just inside and just outside every button edge. For example, the
// message's OK covers x 113..188 and y 100..119, so x 112 and 189, y 99 and 120 are outside it.
TEST_F(MessageWindowTest, EachModeHasItsSizeAndItsHotAreasEndAtTheirEdges) {
    struct Probe {
        int x, y;
        uint8_t area;
    };
    struct Case {
        uint8_t mode;
        int w, h;
        std::vector<Probe> probes;
    } cases[] = {
        {mqMessage,
         300,
         130,
         {{113, 100, mhOk},
          {188, 119, mhOk},
          {112, 110, mhNone},
          {189, 110, mhNone},
          {150, 99, mhNone},
          {150, 120, mhNone}}},
        {mqQuestion,
         300,
         130,
         {{73, 100, mhYes},
          {148, 119, mhYes},
          {72, 110, mhNone},
          {150, 110, mhNone},
          {152, 100, mhNo},
          {227, 119, mhNo},
          {228, 110, mhNone},
          {100, 120, mhNone}}},
        {mqInput,
         300,
         170,
         {{73, 140, mhOk},
          {148, 159, mhOk},
          {152, 140, mhCancel},
          {227, 159, mhCancel},
          {150, 150, mhNone},
          {100, 139, mhNone},
          {100, 160, mhNone}}},
        {mqAbout,
         480,
         281,
         {{280, 178, mhHomePage},
          {470, 193, mhHomePage},
          {279, 185, mhNone},
          {280, 194, mhSupport},
          {300, 209, mhSupport},
          {300, 210, mhNone},
          {390, 250, mhOk},
          {465, 269, mhOk},
          {389, 260, mhNone},
          {466, 260, mhNone},
          {400, 270, mhNone}}},
    };
    // A main window is registered so the message can centre itself over it.
    Window main(f.loop);
    ASSERT_TRUE(main.Create("Quelbrin", 780, 560));
    f.loop.SetMainWindow(&main);
    for (const Case& c : cases) {
        TformMessage w(f.loop);
        w.Prepare(c.mode, "Text", "Caption", "");
        EXPECT_EQ(w.ClientWidth(), c.w) << int(c.mode);
        EXPECT_EQ(w.ClientHeight(), c.h) << int(c.mode);
        const Rect m = main.Bounds(), b = w.Bounds();
        // For a 300-wide message over the 780-wide main window: (780 - 300) / 2 = 240.
        EXPECT_EQ(b.left - m.left, (780 - c.w) / 2) << "centred over the main window";
        EXPECT_EQ(b.top - m.top, (560 - c.h) / 2);
        EXPECT_EQ(Painted(w).Width(), c.w);
        for (const Probe& p : c.probes)
            EXPECT_EQ(w.GetHotArea(p.x, p.y), p.area)
                << "mode " << int(c.mode) << " at " << p.x << "," << p.y;
    }
    // Unregisters the main window before it is destroyed at the end of the test.
    f.loop.SetMainWindow(nullptr);
}

TEST_F(MessageWindowTest, EscapeCancelsAndEnterIsOkInEveryMode) {
    struct Case {
        uint8_t mode;
        const char* initial;
        const char* typed;
        SDL_Keycode key;
        int result;
        const char* input;
    } cases[] = {
        {mqMessage, "", "", SDLK_RETURN, mrOk, ""},
        {mqMessage, "", "", SDLK_ESCAPE, mrCancel, ""},
        {mqQuestion, "", "", SDLK_RETURN, mrOk, ""}, // Enter is OK, not Yes
        {mqQuestion, "", "", SDLK_ESCAPE, mrCancel, ""},
        {mqAbout, "", "", SDLK_RETURN, mrOk, ""},
        {mqInput, "Joe's", " Bar", SDLK_RETURN, mrOk, "Joe's Bar"},
        {mqInput, "Joe's", " Bar", SDLK_KP_ENTER, mrOk, "Joe's Bar"},
        {mqInput, "Joe's", " Bar", SDLK_ESCAPE, mrCancel, ""}, // even with text in the box
        {mqInput, "", "", SDLK_RETURN, mrOk, ""},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so exactly one click is expected from the closing key alone.
        host.Sounds.clear();
        TformMessage w(f.loop);
        w.Prepare(c.mode, "Name your bar:", "Rename", c.initial);
        w.Show();
        EXPECT_EQ(w.edInputText.Visible(), c.mode == mqInput);
        // The typed text is added to the initial text: "Joe's" followed by " Bar" gives "Joe's
        // Bar".
        f.loop.Dispatch(TextEvent(w, c.typed));
        f.loop.Dispatch(KeyEvent(w, SDLK_a)); // other keys leave it open
        EXPECT_EQ(w.ModalResult(), mrNone);
        f.loop.Dispatch(KeyEvent(w, c.key));
        EXPECT_EQ(w.ModalResult(), c.result) << int(c.mode) << " key " << c.key;
        // Escape leaves mInputText empty even when the box holds text. Modes without an input box
        // keep it empty too.
        EXPECT_EQ(w.mInputText, c.input) << int(c.mode) << " key " << c.key;
        EXPECT_EQ(host.Sounds, std::vector<std::string>{"click"});
    }
}

TEST_F(MessageWindowTest, ButtonsCloseWithTheirResultsOnALeftClickOnly) {
    struct Case {
        uint8_t mode;
        int x, y;
        Uint8 button;
        int result;
        const char* input;
    } cases[] = {
        {mqMessage, 150, 110, SDL_BUTTON_LEFT, mrOk, ""},
        {mqMessage, 150, 60, SDL_BUTTON_LEFT, mrNone, ""},
        {mqQuestion, 100, 110, SDL_BUTTON_LEFT, mrYes, ""},
        {mqQuestion, 200, 110, SDL_BUTTON_LEFT, mrNo, ""},
        {mqQuestion, 100, 110, SDL_BUTTON_RIGHT, mrNone, ""},
        {mqInput, 100, 150, SDL_BUTTON_LEFT, mrOk, "Bar"},
        {mqInput, 200, 150, SDL_BUTTON_LEFT, mrCancel, ""},
        {mqAbout, 420, 260, SDL_BUTTON_LEFT, mrOk, ""},
    };
    for (const Case& c : cases) {
        host.Sounds.clear();
        TformMessage w(f.loop);
        w.Prepare(c.mode, "Text", "Caption", "Bar");
        w.Show();
        // (150, 60) lies on the message body, and a right press on Yes does not close. Both leave
        // the result at mrNone with no sound.
        f.loop.Dispatch(PressEvent(w, c.x, c.y, c.button));
        EXPECT_EQ(w.ModalResult(), c.result) << int(c.mode) << " at " << c.x << "," << c.y;
        EXPECT_EQ(w.mInputText, c.input);
        EXPECT_EQ(host.Sounds.size(), c.result == mrNone ? 0u : 1u);
    }
}

TEST_F(MessageWindowTest, AddressLinesOpenTheirAddressesAndLeaveTheAboutPageOpen) {
    TformMessage w(f.loop);
    RecordAddresses(w);
    w.Prepare(mqAbout, "", "About The Game");
    w.Show();
    // y 180 is on the home-page line (178..193), y 200 on the support line (194..209), and y 220
    // is below both.
    f.loop.Dispatch(PressEvent(w, 300, 180));
    f.loop.Dispatch(PressEvent(w, 300, 200));
    f.loop.Dispatch(PressEvent(w, 300, 220)); // below both lines
    EXPECT_EQ(opened, (std::vector<std::string>{std::string(GameHomePage),
                                                std::string("mailto:") + SupportEmail}));
    // Opening an address plays a click but does not close the About page.
    EXPECT_EQ(w.ModalResult(), mrNone);
    EXPECT_EQ(host.Sounds, (std::vector<std::string>{"click", "click"}));
}

TEST_F(MessageWindowTest, TheCursorChangesOverHotAreas) {
    TformMessage w(f.loop);
    // Entry 3 is the cursor away from buttons and entry 4 the cursor over a hot area, as the two
    // moves below show.
    EXPECT_EQ(w.CursorEntry(), 3);
    w.Prepare(mqQuestion, "Sell it?", "Sell");
    w.Show();
    f.loop.Dispatch(MoveEvent(w, 100, 110));
    EXPECT_EQ(w.CursorEntry(), 4);
    f.loop.Dispatch(MoveEvent(w, 150, 110)); // between Yes and No
    EXPECT_EQ(w.CursorEntry(), 3);
}

// The body wraps to 220 pixels, which is 300 less a 40-pixel margin on each side. Its last line
// ends at a bottom that depends on the mode: 90 for a message, 80 for a question, 104 for input.
TEST_F(MessageWindowTest, TheBodyIsWrappedInItsMarginsAndEndsAtTheModesLine) {
    PlainBackground();
    const std::string longText = "The police raided Joe's Bar last night and found the "
                                 "hidden cameras. You were fined and the cameras were taken.";
    const int lh = LineHeight();
    struct Case {
        uint8_t mode;
        int bottom;
    } cases[] = {{mqMessage, 90}, {mqQuestion, 80}, {mqInput, 104}};
    for (const Case& c : cases)
        for (const std::string& text : {std::string("Sold."), longText}) {
            TformMessage w(f.loop);
            w.Prepare(c.mode, text, "Police", "");
            const Bitmap& b = Painted(w);
            const int right = 300 - 40;
            Bitmap measure(1, 1);
            // The wrapped height h places the first line at bottom - h. For one line that band is
            // the same as the last line's band.
            const int h = measure.GetCanvas().MeasureWrapped(220, text);
            ASSERT_EQ(h % lh, 0);
            const std::string what = std::to_string(c.mode) + " " + text.substr(0, 5);
            EXPECT_TRUE(AnyPixelNot(b, 40, c.bottom - lh, right, c.bottom, Backdrop)) << what;
            // The four pixels below the last line stay blank, so the text ends exactly at the
            // mode's line.
            EXPECT_FALSE(AnyPixelNot(b, 40, c.bottom, right, c.bottom + 4, Backdrop)) << what;
            // The first line sits h above the end, with nothing above it.
            EXPECT_TRUE(AnyPixelNot(b, 40, c.bottom - h, right, c.bottom - h + lh, Backdrop));
            // Nothing is drawn between the caption area at y 30 and the first body line.
            EXPECT_FALSE(AnyPixelNot(b, 1, 30, 299, c.bottom - h, Backdrop)) << what;
            // Nothing in the margins.
            EXPECT_FALSE(AnyPixelNot(b, 1, 30, 40, c.bottom + 4, Backdrop)) << what;
            EXPECT_FALSE(AnyPixelNot(b, right, 30, 299, c.bottom + 4, Backdrop)) << what;
            if (text == longText) {
                EXPECT_GE(h, 3 * lh);
            }
        }
}

TEST_F(MessageWindowTest, FrameTitleAndButtonCellsAreDrawnWhereTheyBelong) {
    PlainBackground();
    TformMessage w(f.loop);
    w.Prepare(mqQuestion, "", "Sell Building");
    const Bitmap& b = Painted(w);
    // The gold frame reaches all four corner pixels of the 300 x 130 question window, with the
    // backdrop just inside it.
    for (Point p : {Point{0, 0}, Point{299, 0}, Point{0, 129}, Point{299, 129}})
        EXPECT_EQ(b.PixelColor(p.x, p.y), DialogGold) << p.x << "," << p.y;
    EXPECT_EQ(b.PixelColor(1, 1), Backdrop);

    Bitmap measure(1, 1);
    Canvas& m = measure.GetCanvas();
    m.SetBold(true);
    // The caption is drawn in bold, so it is measured in bold to predict its frame and its
    // placement.
    const int tw = m.TextWidth("Sell Building"), th = m.TextHeight("Sell Building");
    EXPECT_EQ(b.PixelColor(5, 5), DialogGold);
    // The caption frame's bottom edge is at th + 8, and y th + 9 below it is the backdrop again.
    EXPECT_EQ(b.PixelColor(294, th + 8), DialogGold);
    EXPECT_EQ(b.PixelColor(150, th + 9), Backdrop);
    // The caption centred in its frame: its ink starts and ends within a pixel or two.
    int first = -1, last = -1;
    for (int x = 7; x < 293; ++x)
        if (AnyPixelNot(b, x, 7, x + 1, 7 + th, Backdrop)) {
            if (first < 0) first = x;
            last = x;
        }
    // Centres the caption inside a frame inset by 5 on each side. For example, with tw = 100: (300
    // - 10 - 100) / 2 + 5 = 100.
    const int left = (300 - 10 - tw) / 2 + 5;
    EXPECT_NEAR(first, left, 2);
    EXPECT_NEAR(last, left + tw - 1, 2);

    // The Yes cell spans window x 73..147 and y 100..119, and maps to sheet x 75..149 and y
    // 280..299. No uses the next cell down, starting at sheet y 300.
    EXPECT_EQ(CodeAt(b, 73, 100), (Coded{coded::Buttons, 75, 280})); // Yes
    EXPECT_EQ(CodeAt(b, 147, 119), (Coded{coded::Buttons, 149, 299}));
    EXPECT_EQ(CodeAt(b, 152, 100), (Coded{coded::Buttons, 75, 300})); // No
    EXPECT_EQ(b.PixelColor(150, 110), Backdrop);

    TformMessage input(f.loop);
    input.Prepare(mqInput, "", "Rename", "Joe's");
    const Bitmap& bi = Painted(input);
    // The input mode's OK and Cancel come from the sheet's top-left cells, at y 0 and y 20.
    EXPECT_EQ(CodeAt(bi, 73, 140), (Coded{coded::Buttons, 0, 0}));   // OK
    EXPECT_EQ(CodeAt(bi, 152, 140), (Coded{coded::Buttons, 0, 20})); // Cancel
    // The edit box starts at x 40, y 108, with a white frame and a black inside. x 39 is the
    // backdrop.
    EXPECT_EQ(bi.PixelColor(40, 108), RGB(255, 255, 255));           // the edit box's frame
    EXPECT_EQ(bi.PixelColor(45, 110), RGB(0, 0, 0));                 // and black inside
    EXPECT_EQ(bi.PixelColor(39, 108), Backdrop);
}

TEST_F(MessageWindowTest, TheBackgroundIsAPieceOfTheSheetAtARandomOffset) {
    WriteCodedBmp(folder.Sub("Images/bgmsg.bmp"), 640, 420, coded::Background);
    std::vector<int32_t> draws = {1000, 50};
    // Hands out the queued draws in order, then 0 once none are left. How many remain shows how
    // many draws were taken.
    SetRandomSourceForTesting([&] {
        const int32_t v = draws.empty() ? 0 : draws.front();
        if (!draws.empty()) draws.erase(draws.begin());
        return v;
    });
    TformMessage w(f.loop);
    w.Prepare(mqMessage, "", "");
    const Bitmap& b = Painted(w);
    // 1000 mod (640 - 300) and 50 mod (420 - 130).
    EXPECT_EQ(CodeAt(b, 20, 40), (Coded{coded::Background, 340, 90}));
    EXPECT_EQ(CodeAt(b, 298, 128), (Coded{coded::Background, 618, 178}));

    // A sheet no larger than the window is drawn from its corner, the rest black.
    WriteSolidBmp(folder.Sub("Images/bgmsg.bmp"), 100, 60, Backdrop);
    TformMessage small(f.loop);
    small.Prepare(mqMessage, "", "");
    draws = {7};
    const Bitmap& s = Painted(small);
    EXPECT_EQ(s.PixelColor(50, 40), Backdrop);
    // (250, 80) lies outside the 100 x 60 sheet and is painted black.
    EXPECT_EQ(s.PixelColor(250, 80), RGB(0, 0, 0));
    EXPECT_EQ(draws.size(), 1u); // no offset drawn
}

TEST_F(MessageWindowTest, TheAboutPageShowsTheSplashTheReleaseAndTheAddresses) {
    PlainBackground();
    WriteCodedBmp(folder.Sub("Images/splash.bmp"), 190, 238, coded::Splash);
    TformMessage w(f.loop);
    w.Prepare(mqAbout, "", "About The Game");
    const Bitmap& b = Painted(w);
    // The 190 x 238 splash fills window x 5..194 and y 26..263. Its gold frame is one pixel
    // outside that, and the backdrop starts one pixel further out.
    EXPECT_EQ(CodeAt(b, 5, 26), (Coded{coded::Splash, 0, 0}));
    EXPECT_EQ(CodeAt(b, 194, 263), (Coded{coded::Splash, 189, 237}));
    EXPECT_EQ(b.PixelColor(4, 25), DialogGold);
    EXPECT_EQ(b.PixelColor(195, 264), DialogGold);
    EXPECT_EQ(b.PixelColor(196, 265), Backdrop);

    EXPECT_TRUE(AnyPixelNot(b, 205, 30, 300, 52, Backdrop));   // the name in 16 points
    EXPECT_TRUE(AnyPixelNot(b, 205, 60, 300, 72, Backdrop));   // the release
    EXPECT_FALSE(AnyPixelNot(b, 205, 90, 479, 170, Backdrop)); // nothing else up there
    // The labels to the left of x 280 are gold only, while the two address lines to their right
    // are drawn in the link colour.
    EXPECT_TRUE(AnyPixel(b, 200, 178, 280, 210, DialogGold));  // the labels
    EXPECT_FALSE(AnyPixel(b, 200, 178, 280, 210, DialogLinkColor));
    EXPECT_TRUE(AnyPixel(b, 280, 178, 479, 194, DialogLinkColor)); // the home page
    EXPECT_TRUE(AnyPixel(b, 280, 194, 479, 210, DialogLinkColor)); // the support address
    EXPECT_EQ(CodeAt(b, 390, 250), (Coded{coded::Buttons, 0, 0})); // OK

    // Without its picture the page leaves the place and the frame out.
    std::filesystem::remove(folder.Sub("Images/splash.bmp"));
    // A fresh bitmap cache, so the splash loaded earlier is not reused after its file is removed.
    TempBitmaps = std::make_unique<GTempBitmapCache>();
    TformMessage bare(f.loop);
    bare.Prepare(mqAbout, "", "About The Game");
    const Bitmap& nb = Painted(bare);
    // The whole area of the splash and its frame stays the backdrop.
    EXPECT_FALSE(AnyPixelNot(nb, 4, 25, 197, 266, Backdrop));
}

TEST_F(MessageWindowTest, AnUnknownModeIsReportedShowsNoButtonsAndStillCloses) {
    PlainBackground();
    TformMessage w(f.loop);
    w.Prepare(mqMessage, "Text", "Caption");
    // Sets a mode that none of the four known modes match, directly after Prepare.
    w.mMessageOpenMode = 9;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w.GetHotArea(150, 110), mhNone);
    // Five hit tests give one error box, so pointer moves over the window do not repeat the
    // report.
    EXPECT_EQ(host.ErrorBoxes.size(), 1u); // once, not on every pointer move
    const Bitmap& b = Painted(w);
    // No pixel of the window comes from the button sheet.
    for (int y = 0; y < 130; ++y)
        for (int x = 0; x < 300; ++x)
            ASSERT_NE(CodeAt(b, x, y).base, coded::Buttons) << x << "," << y;
    // The debug log in the temporary program folder names both methods that met mode 9.
    const std::string log = folder.ReadFile("debug.txt");
    EXPECT_NE(log.find("Invalid mMessageOpenMode in TformMessage::GetHotArea: 9\n"),
              std::string::npos);
    EXPECT_NE(log.find("Invalid mMessageOpenMode in TformMessage::FormPaint: 9\n"),
              std::string::npos);
    f.loop.Dispatch(PressEvent(w, 150, 110));
    // With no buttons, a press where OK would be does nothing, but Escape still cancels.
    EXPECT_EQ(w.ModalResult(), mrNone);
    f.loop.Dispatch(KeyEvent(w, SDLK_ESCAPE));
    EXPECT_EQ(w.ModalResult(), mrCancel);
}

// Modal runs on SDL's own queue: the windows close on events pushed into it.
TEST_F(MessageWindowTest, ModalRunsEndOnRealEventsAndNestedWindowsKeepTheirOwnPointer) {
    // Drops events left by earlier tests, so none of them can end the modal runs below.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    EventLoop loop;
    TformMessage outer(loop);
    std::vector<TformMessage*> seen;
    int innerResult = -1;
    // Fires once, 20 ms into the outer run, disables itself, and then runs a nested message to its
    // end inside its own callback.
    Timer script(loop);
    script.SetInterval(20);
    script.OnTimer = [&] {
        script.SetEnabled(false);
        // formMessage points to the message window whose modal run is current.
        seen.push_back(formMessage);
        {
            TformMessage inner(loop);
            Timer probe(loop);
            probe.SetInterval(10);
            // Fires inside the inner run, records the current window and pushes Enter for the
            // inner window.
            probe.OnTimer = [&] {
                probe.SetEnabled(false);
                seen.push_back(formMessage);
                SDL_Event enter = KeyEvent(inner, SDLK_RETURN);
                SDL_PushEvent(&enter);
            };
            innerResult = inner.ShowMessageText("Inner", "Quelbrin");
            EXPECT_EQ(seen.size(), 2u);
            if (seen.size() == 2) {
                EXPECT_EQ(seen[1], &inner);
            }
        }
        // Once the inner run ends, formMessage points to the outer window again.
        seen.push_back(formMessage);
        // Text then Enter for the outer window: "Joe's" followed by " Bar" ends the run with
        // "Joe's Bar".
        SDL_Event text = TextEvent(outer, " Bar"), enter = KeyEvent(outer, SDLK_RETURN);
        SDL_PushEvent(&text);
        SDL_PushEvent(&enter);
    };
    // A run that misses its events fails instead of hanging.
    Timer guard(loop);
    // After 5 s the guard ends whatever message is still open with result 99, so a missed event
    // fails the checks instead of hanging.
    guard.SetInterval(5000);
    guard.OnTimer = [&] {
        if (formMessage) formMessage->SetModalResult(99);
    };
    // No message is current before the run, and none after it.
    EXPECT_EQ(formMessage, nullptr);
    EXPECT_EQ(outer.AskText("Name your bar:", "Rename", "Joe's"), mrOk);
    EXPECT_EQ(innerResult, mrOk);
    EXPECT_EQ(outer.mInputText, "Joe's Bar");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], &outer);
    EXPECT_EQ(seen[2], &outer); // back to the outer window once the inner one closed
    EXPECT_EQ(formMessage, nullptr);
    // One click from each Enter: the inner window's and the outer window's.
    EXPECT_EQ(host.Sounds, (std::vector<std::string>{"click", "click"}));
}

TEST_F(MessageWindowTest, TheProgramWideMessageRunsOnTheMainLoopAndIsGoneAfterwards) {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    // The Escape is queued before the window exists, and the run on the main loop reads it and
    // closes.
    SDL_PushEvent(&escape);
    Timer guard(EventLoop::Main());
    guard.SetInterval(5000);
    guard.OnTimer = [&] {
        if (formMessage) formMessage->SetModalResult(99);
    };
    ShowMessageWindow("The bank has taken Joe's Bar.", "Quelbrin");
    EXPECT_EQ(host.Sounds, std::vector<std::string>{"click"});
    // The program-wide window is cleared once it has closed.
    EXPECT_EQ(formMessage, nullptr);
}

// Over the shown main window the message is part of its picture: a press beside
// it reaches nothing, and only its own buttons and keys close it.
TEST_F(MessageWindowTest, OverTheShownMainWindowItIsDrawnInsideItAndAPressBesideItDoesNothing) {
    PlainBackground();
    Window main(f.loop);
    ASSERT_TRUE(main.Create("Quelbrin", 780, 560));
    main.Show();
    main.Update();
    f.loop.SetMainWindow(&main);
    const Bitmap& screen = main.BackBuffer();
    // The main window's own colour at a spot the message covers, sampled before any message is
    // shown.
    const Color mainColor = screen.PixelColor(400, 300);

    // SDLK_UNKNOWN closes the message with a left press on OK, and SDLK_RETURN closes it with
    // Enter.
    for (const SDL_Keycode key : {SDLK_UNKNOWN, SDLK_RETURN}) {
        TformMessage w(f.loop);
        // The centred origin: ((780 - 300) / 2, (560 - 130) / 2) = (240, 215).
        const Point o{(780 - 300) / 2, (560 - 130) / 2};
        // Beside it, on its body, and with the right button on its OK.
        f.queue = {PressEvent(main, 10, 10), PressEvent(main, o.x + 150, o.y + 60),
                   PressEvent(main, o.x + 150, o.y + 110, SDL_BUTTON_RIGHT)};
        int turns = 0;
        Timer t(f.loop);
        t.SetInterval(10);
        t.OnTimer = [&] {
            // Waits until the three presses are gone from the queue and two further ticks have
            // passed, so all of them have been handled before the checks run.
            if (!f.queue.empty() || ++turns < 2) return;
            ASSERT_TRUE(w.IsLayer());
            EXPECT_EQ(w.LayerOrigin(), o);
            // None of the three presses may close the message: not one beside it, not one on its
            // body, and not a right press on OK.
            ASSERT_EQ(w.ModalResult(), mrNone) << "closed by a press that missed its buttons";
            // The screen is the main picture with the message's own at its place.
            const Bitmap& own = w.BackBuffer();
            // Each pixel of the message's picture must equal the screen pixel at the same place
            // inside the layer.
            int differing = 0;
            for (int y = 0; y < own.Height(); ++y)
                for (int x = 0; x < own.Width(); ++x)
                    differing += screen.Pixel(o.x + x, o.y + y) != own.Pixel(x, y);
            EXPECT_EQ(differing, 0);
            // Pixels just left of and just right of the 300-wide layer still show the main window.
            EXPECT_EQ(screen.PixelColor(o.x - 1, o.y), mainColor);
            EXPECT_EQ(screen.PixelColor(o.x + 300, o.y + 129), mainColor);
            // Enter, or a left press at (o.x + 150, o.y + 110), which lies on OK's x 113..188 and
            // y 100..119.
            if (key == SDLK_RETURN)
                f.queue = {KeyEvent(main, SDLK_RETURN)};
            else
                f.queue = {PressEvent(main, o.x + 150, o.y + 110)};
        };
        EXPECT_EQ(w.ShowMessageText("The bank has taken Joe's Bar.", "Quelbrin"), mrOk);
        EXPECT_GE(turns, 2);
    }
    // Closing removes the layer from the main window.
    EXPECT_TRUE(main.Layers().empty());
    f.loop.PaintInvalid();
    // After a repaint, the spot the message covered shows the main window's colour again.
    EXPECT_EQ(screen.PixelColor(400, 300), mainColor) << "the message is gone from the picture";
    f.loop.SetMainWindow(nullptr);
}

} // namespace
