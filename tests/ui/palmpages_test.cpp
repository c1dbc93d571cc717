// The information pages drawn headlessly and probed where things belong.
#include "PalmFixture.h"

#include "sim/Format.h"
#include "sim/Levels.h"
#include "sim/PropertyLog.h"

namespace {

class PalmPages : public PalmFixture {
protected:
    // Casts away the const of Page() so the draw calls below paint straight into the same bitmap
    // that the PixelColor and PageShows probes read.
    Canvas& PageCanvas() { return const_cast<Bitmap&>(Page()).GetCanvas(); }
};

// Checks the value bar at 0 %, 100 % and over 100 %. The first call must return 21, which matches
// the 21-pixel row pitch (top 60 + 21 * i) used for the report bars further down.
TEST_F(PalmPages, BarGrooveFillAndTick) {
    palm->UpdateInternalScreen();
    Canvas& c = PageCanvas();
    const int top = 60, bottom = 79;

    // 0 %: only the groove and a tick at the left end.
    EXPECT_EQ(palm->DrawValueBar(c, OrangeBarColor, 0, "0", "Empty", 0, 5, top, 189, bottom), 21);
    // The groove spans rows bottom-5 to bottom-2: outline rows at bottom-5 and bottom-2, with the
    // groove colour at bottom-4 between them.
    EXPECT_EQ(Page().PixelColor(100, bottom - 4), GrooveColor);
    EXPECT_EQ(Page().PixelColor(100, bottom - 5), GrooveOutlineColor);
    EXPECT_EQ(Page().PixelColor(100, bottom - 2), GrooveOutlineColor);
    // The zero tick is a text-coloured column at the left end, x 5, covering rows bottom-6 to
    // bottom-1. It stands taller than the groove on both sides.
    for (int y = bottom - 6; y < bottom; ++y)
        EXPECT_EQ(Page().PixelColor(5, y), TextColor) << y;
    EXPECT_FALSE(AnyPixel(Page(), 5, top, 189, bottom, OrangeBarColor));
    // Away from the tick, the row just above the groove stays page-coloured.
    EXPECT_EQ(Page().PixelColor(100, bottom - 6), PageColor);
    EXPECT_TRUE(PageShows(Page(), "Empty", 5, top));

    // 100 %: filled over the whole groove, outlined in the text colour.
    const int top2 = 90, bottom2 = 109;
    palm->DrawValueBar(c, LightBarColor, 0, "100", "Full", 100, 5, top2, 189, bottom2);
    // A full bar fills up to x 187, and its frame sits at x 188, one pixel inside the right bound
    // 189. The frame's top row is bottom-6 and its bottom row is bottom-1.
    EXPECT_EQ(Page().PixelColor(100, bottom2 - 3), LightBarColor);
    EXPECT_EQ(Page().PixelColor(187, bottom2 - 3), LightBarColor);
    EXPECT_EQ(Page().PixelColor(188, bottom2 - 3), TextColor);
    EXPECT_EQ(Page().PixelColor(100, bottom2 - 6), TextColor);
    EXPECT_EQ(Page().PixelColor(100, bottom2 - 1), TextColor);
    EXPECT_EQ(Page().PixelColor(189, bottom2 - 3), PageColor);
    // A scratch bitmap measures the Arial 8 width of the value. The value is right-aligned so that
    // it ends 2 pixels before the bar's right bound: 189 - 2 - w.
    Bitmap probe(60, 20);
    probe.GetCanvas().SetFont("Arial", 8);
    int w = probe.GetCanvas().TextWidth("100");
    EXPECT_TRUE(PageShows(Page(), "100", 189 - 2 - w, top2));

    // More than 100 % from data: the fill stays in the groove, the text says 150.
    const int top3 = 120, bottom3 = 139;
    palm->DrawValueBar(c, LightBarColor, 0, "150", "Over", 150, 5, top3, 189, bottom3);
    // With a value of 150 the frame still ends at x 188 and column 189 stays page-coloured, so the
    // overflow never spills past the bar's bounds.
    EXPECT_EQ(Page().PixelColor(188, bottom3 - 3), TextColor);
    EXPECT_EQ(Page().PixelColor(189, bottom3 - 3), PageColor);
    EXPECT_TRUE(PageShows(Page(), "150", 189 - 2 - probe.GetCanvas().TextWidth("150"), top3));
}

TEST_F(PalmPages, TheMarkerStandsAtItsPercentage) {
    palm->UpdateInternalScreen();
    const int top = 60, bottom = 79;
    palm->DrawValueBar(PageCanvas(), OrangeBarColor, 50, "10", "Security", 10, 5, top, 189, bottom);
    // The marker's x is the left bound plus its share of the 184-pixel width (189 - 5). For 50 %:
    // 50 * 184 = 9200, / 100 = 92, + 5 = 97.
    int x = 5 + 50 * 184 / 100; // 97
    // The marker frame is 4 columns wide, x - 2 to x + 1, and runs from row bottom-6 down to
    // bottom-1. Columns x - 3 and x + 2 stay page-coloured.
    EXPECT_EQ(Page().PixelColor(x - 2, bottom - 6), GrooveOutlineColor);
    EXPECT_EQ(Page().PixelColor(x + 1, bottom - 6), GrooveOutlineColor);
    EXPECT_EQ(Page().PixelColor(x + 2, bottom - 6), PageColor);
    EXPECT_EQ(Page().PixelColor(x - 2, bottom - 1), GrooveOutlineColor);
    EXPECT_EQ(Page().PixelColor(x - 3, bottom - 6), PageColor);
}

TEST_F(PalmPages, TitleBoxAndSectionHeader) {
    palm->UpdateInternalScreen();
    int h = LineHeightOf();
    // The title box is h + 4 tall: its corners are (5, 5) and (188, 5 + h + 3), and its inside,
    // such as (6, 10), is left page-coloured.
    EXPECT_EQ(palm->DrawPageTitle(PageCanvas(), "Statistics", 5), h + 4);
    EXPECT_EQ(Page().PixelColor(5, 5), TextColor);
    EXPECT_EQ(Page().PixelColor(188, 5 + h + 3), TextColor);
    EXPECT_EQ(Page().PixelColor(100, 5 + h + 3), TextColor);
    EXPECT_EQ(Page().PixelColor(189, 10), PageColor);
    EXPECT_EQ(Page().PixelColor(6, 10), PageColor);
    Bitmap b(10, 10);
    Canvas& m = b.GetCanvas();
    m.SetFont("Arial", 8);
    m.SetBold(true);
    int w = m.TextWidth("Statistics");
    // The bold title is centred in the 184-pixel width and drawn at y 7, two rows below the box's
    // top edge.
    EXPECT_TRUE(PageShows(Page(), "Statistics", 5 + (184 - w) / 2, 7, true));

    int y = 60;
    // The section header takes exactly one line height. A text-coloured rule runs along its middle
    // row from x 5 to 188. The rule breaks for the text with a 3-pixel gap on each side: the text
    // starts at (184 - hw) / 2 + 5, and the rule resumes at hw + 8 past the same base.
    EXPECT_EQ(palm->DrawSectionHeader(PageCanvas(), "Admission Fee", y), h);
    int hw = m.TextWidth("Admission Fee");
    int mid = y + h / 2;
    EXPECT_EQ(Page().PixelColor(5, mid), TextColor);
    EXPECT_EQ(Page().PixelColor((184 - hw) / 2 + 1, mid), TextColor);
    EXPECT_EQ(Page().PixelColor((184 - hw) / 2 + 2, mid), PageColor); // the gaps
    EXPECT_EQ(Page().PixelColor((184 - hw) / 2 + hw + 7, mid), PageColor);
    EXPECT_EQ(Page().PixelColor((184 - hw) / 2 + hw + 8, mid), TextColor);
    EXPECT_EQ(Page().PixelColor(188, mid), TextColor);
    EXPECT_EQ(Page().PixelColor(189, mid), PageColor);
    EXPECT_TRUE(PageShows(Page(), "Admission Fee", (184 - hw) / 2 + 5, y, true));
}

TEST_F(PalmPages, ReportBarsShowLevelsAndTheirMarkers) {
    // Supplies of 99.9 must show as "99", so the displayed value is not rounded up to 100.
    Property& p = StartGameWithProperty();
    p.Supplies = 99.9;
    palm->SetMode(pmReport);
    const BarDescr* d = DescrOf(&p);
    int levels[4] = {99, ManagementLevel(&p, d), SecurityLevel(&p, d), LegalityLevel(&p, d)};
    const char* labels[4] = {"General Supplies", "Management", "Security", "Legality"};
    Bitmap b(10, 10);
    b.GetCanvas().SetFont("Arial", 8);
    // The bars stack at 21-pixel steps from y 60, each 19 high. Only Security and Legality (i >=
    // 2) are expected to carry a marker.
    for (int i = 0; i < 4; ++i) {
        int top = 60 + 21 * i, bottom = top + 19;
        std::string value = std::to_string(levels[i]);
        EXPECT_TRUE(PageShows(Page(), labels[i], 5, top)) << labels[i];
        EXPECT_TRUE(PageShows(Page(), value, 187 - b.GetCanvas().TextWidth(value), top));
        bool marker = i >= 2;
        // The marker's frame shows at its bottom row under a fill that does not reach it.
        if (levels[i] < 48)
            EXPECT_EQ(Page().PixelColor(95, bottom - 1) == GrooveOutlineColor, marker) << i;
        else
            EXPECT_EQ(Page().PixelColor(95, bottom - 7) == PageColor, true) << i;
    }
    // The supplies bar at 99 is filled in the light colour well past its middle.
    EXPECT_EQ(Page().PixelColor(100, 60 + 19 - 3), LightBarColor);
    // The property's name is the page title: it is centred and bold at y 7, and the lambda
    // measures its bold width.
    EXPECT_TRUE(PageShows(Page(), "Blue Lamp",
                          5 + (184 -
                               [] {
                                   Bitmap t(1, 1);
                                   t.GetCanvas().SetFont("Arial", 8);
                                   t.GetCanvas().SetBold(true);
                                   return t.GetCanvas().TextWidth("Blue Lamp");
                               }()) /
                                  2,
                          7, true));
}

TEST_F(PalmPages, ReportLinesAndTheLogInTheirColours) {
    Property& p = StartGameWithProperty();
    int h = LineHeightOf();
    palm->SetMode(pmReport);
    // No report lines: no dated header; the log header stands at 164 even when empty.
    EXPECT_EQ(Page().PixelColor(6, 164 + h / 2), TextColor);
    // When the content fits, the scrollable page is exactly the view's height.
    EXPECT_EQ(palm->ScreenHeight(), PalmViewHeight);

    AddReportLine(p, "Income: $1,200", ColorGreen);
    AddReportLine(p, "Salaries: $300", ColorDarkRed);
    AddLog(p, "The police raided the place.", lkBad);
    AddLog(p, "A group left.", lkNotice);
    AddLog(p, "A good day.", lkGood);
    // The kind 7 is outside the named kinds; the last check expects it in the plain text colour.
    AddLog(p, "Odd kind.", 7);
    palm->UpdateInternalScreen();
    EXPECT_EQ(FormatLogDate(GameState.GameTime), "March 07");
    Bitmap b(10, 10);
    Canvas& m = b.GetCanvas();
    m.SetFont("Arial", 8);
    m.SetBold(true);
    // The dated header is bold and centred at 164, the same place as the empty case's log header.
    // The report lines then follow at one line height each.
    int w = m.TextWidth("March 07 Report");
    EXPECT_TRUE(PageShows(Page(), "March 07 Report", (184 - w) / 2 + 5, 164, true));
    int y = 164 + h;
    EXPECT_TRUE(PageShows(Page(), "Income: $1,200", 5, y, false, ColorFromNumber(ColorGreen)));
    EXPECT_TRUE(PageShows(Page(), "Salaries: $300", 5, y + h, false, RGB(149, 0, 0)));
    // With two report lines, the log header starts 12 pixels below the second one: 164 + h + 2h +
    // 12.
    y += 2 * h + 12;
    int lw = m.TextWidth("Message Log");
    EXPECT_TRUE(PageShows(Page(), "Message Log", (184 - lw) / 2 + 5, y, true));
    y += h;
    EXPECT_TRUE(PageShows(Page(), "The police raided the place.", 5, y, false, BadMessageColor));
    EXPECT_TRUE(PageShows(Page(), "A group left.", 5, y + h, false, NeutralMessageColor));
    EXPECT_TRUE(PageShows(Page(), "A good day.", 5, y + 2 * h, false, GoodMessageColor));
    EXPECT_TRUE(PageShows(Page(), "Odd kind.", 5, y + 3 * h, false, TextColor));
}

TEST_F(PalmPages, ALongLogScrollsButNeverPassesTheDrawingSurface) {
    Property& p = StartGameWithProperty();
    // A space at every sixth character makes the 500-character text wrap into many lines, so the
    // full log and report overflow the tallest page.
    std::string longText(500, 'w');
    for (size_t i = 5; i < longText.size(); i += 6)
        longText[i] = ' ';
    for (int i = 0; i < MaxLogEntries; ++i)
        AddLog(p, longText, lkNotice);
    for (int i = 0; i < MaxReportLines; ++i)
        AddReportLine(p, longText, ColorBlack);
    palm->SetMode(pmReport);
    // The page height stops at PalmMaxHeight however much text there is.
    EXPECT_EQ(palm->ScreenHeight(), PalmMaxHeight);
    palm->SetScroll(100000);
    // A scroll request far past the end stops at the last full view: PalmMaxHeight -
    // PalmViewHeight.
    EXPECT_EQ(palm->mScrollY, PalmMaxHeight - PalmViewHeight);
    EXPECT_EQ(CellAt(Page(), 194, PalmMaxHeight - 1), (StripPoint{220, 329}));
}

TEST_F(PalmPages, StatisticsShowOneBarPerRatedService) {
    Property& p = StartGameWithProperty();
    int h = LineHeightOf();
    palm->SetMode(pmStatistics);
    int rated = 0;
    for (const ServiceDescr& s : GameState.Services)
        rated += s.Rated ? 1 : 0;
    ASSERT_GT(rated, 0);
    // The first service bar's top is the title box (h + 4) plus the header (h) plus 29 pixels. The
    // page then needs 21 pixels per rated service plus 20, but never less than the view.
    int first = (h + 4) + h + 29;
    EXPECT_EQ(palm->ScreenHeight(), std::max(PalmViewHeight, first + 21 * rated + 20));
    EXPECT_TRUE(PageShows(Page(), FieldText(GameState.Services[skCooking].Name), 5, first));
    EXPECT_EQ(Page().PixelColor(100, first + 19 - 4), GrooveColor); // no staff: empty bars
    (void)p;

    // Without a property: title and header only.
    GameState.SelectedProperty = -1;
    palm->UpdateInternalScreen();
    EXPECT_FALSE(AnyPixelNot(Page(), 0, first, 194, 330, PageColor));
}

TEST_F(PalmPages, ManageRowsWithTheSelectedFee) {
    Property& p = StartGameWithProperty();
    p.AdmissionFee = 0;
    palm->SetMode(pmManage);
    EXPECT_EQ(palm->ScreenHeight(), PalmViewHeight);
    // Fee rows start at y 120 and are 17 pixels apart. Row r shows FormatMoney(r * 10), and row 0
    // reads "(free)".
    EXPECT_TRUE(PageShows(Page(), "(free)", 5, 120));
    EXPECT_TRUE(PageShows(Page(), "[selected]", 62, 120));
    // The selected row has no hot cell, while each other row has one at x 104.
    EXPECT_EQ(CellAt(Page(), 65, 120), std::nullopt);
    for (int r = 1; r <= 4; ++r) {
        EXPECT_TRUE(PageShows(Page(), FormatMoney(r * 10), 5, 120 + 17 * r)) << r;
        EXPECT_EQ(CellAt(Page(), 104, 134 + 17 * r), (StripPoint{114, 334}));
    }
    // AdmissionFee acts as a row index: 3 selects the row at 120 + 17 * 3 = 171, which shows
    // FormatMoney(30), and row 0 gets its cell back.
    p.AdmissionFee = 3;
    palm->UpdateInternalScreen();
    EXPECT_TRUE(PageShows(Page(), "[selected]", 62, 171));
    EXPECT_EQ(CellAt(Page(), 65, 120), (StripPoint{75, 320}));
}

// The real button strip, when the build made it: a main menu and a report
// page to look at, and the buttons where the hot areas are.
TEST_F(PalmPages, RealContentSnapshots) {
    Bitmap real;
    // The test needs the real strip bitmap, so it is skipped when the build has no such image.
    if (!LoadRealButtonStrip(real)) GTEST_SKIP() << "no Images/pscreenbtns.bmp in the build";
    GPalmScreen shown(&real);
    shown.SetMode(pmMainMenu);
    // Each main-menu button row, from x 60 to 135 and 20 pixels tall, must contain drawn pixels
    // from the strip.
    for (int y : {92, 142, 167, 217})
        EXPECT_TRUE(AnyPixelNot(shown.Screen(), 60, y, 135, y + 20, PageColor)) << y;
    // An empty result from SaveSnapshot counts as a failed save.
    EXPECT_FALSE(SaveSnapshot(shown.Screen(), shown.ScreenHeight(), "palm-main-menu").empty());

    Property& p = StartGameWithProperty();
    AddReportLine(p, "Visitors: 14 dozens, income $1,850", ColorReportText);
    AddReportLine(p, "Salaries paid: $420", ColorDarkRed);
    AddLog(p, "Party Teens were pleased by the music and stayed late.", lkGood);
    AddLog(p, "A fight broke out near the bar; two tables were broken.", lkBad);
    AddLog(p, "The supplier delivered 20 units.", lkNotice);
    shown.SetMode(pmReport);
    EXPECT_TRUE(AnyPixelNot(shown.Screen(), 5, 28, 63, 48, PageColor));
    EXPECT_FALSE(SaveSnapshot(shown.Screen(), shown.ScreenHeight(), "palm-report").empty());
}

} // namespace
