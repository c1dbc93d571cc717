// The window never outgrows the desktop: the largest scale that fits its usable
// area bounds the stored choice, the automatic one and the scale keys.
#include "platform/Scale.h"

#include <gtest/gtest.h>

namespace {

constexpr Point Game{780, 560};
constexpr Point Unknown{0, 0};

TEST(ScaleFit, TheWindowStaysWithinTheUsableArea) {
    struct Case {
        Point desktop;
        Point usable; // less panels and docks
        int fit;
        int stored; // the WindowScale setting
        int opens;  // the scale the window opens at
    } cases[] = {
        {{1920, 1080}, {1920, 1080}, 1, 3, 1}, // 1560 x 1120 is too tall
        {{1920, 1080}, {1920, 1080}, 1, 0, 1},
        {{1600, 1200}, {1600, 1200}, 2, 0, 1}, // automatic keeps a margin; 2 fits
        {{1600, 1200}, {1600, 1200}, 2, 4, 2},
        {{1560, 1120}, {1560, 1120}, 2, 2, 2}, // exactly twice
        {{1600, 1200}, {1600, 1119}, 1, 2, 1}, // a panel takes the last row
        {{2560, 1440}, {2560, 1400}, 2, 0, 2},
        {{3840, 2160}, {3840, 2160}, 3, 4, 3}, // 4 x 560 = 2240
        {{3840, 2160}, {3840, 2112}, 3, 0, 3},
        {{7680, 4320}, {7680, 4280}, 4, 0, 4}, // never above 4
        {{640, 480}, {640, 480}, 1, 2, 1},     // too small even at 1: still 1
        {{2560, 1440}, Unknown, 4, 3, 3},      // an unknown area limits nothing
        {{2560, 1440}, Unknown, 4, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.desktop.x << "x" << c.desktop.y << " usable " << c.usable.x << "x"
                     << c.usable.y << " stored " << c.stored);
        EXPECT_EQ(LargestFittingScale(c.usable, Game), c.fit);
        EXPECT_EQ(WindowedScaleFor(c.stored, c.desktop, c.usable, Game), c.opens);
    }
}

TEST(ScaleFit, TheScaleKeysStopAtTheLargestFit) {
    struct Case {
        Point desktop;
        int setting;
        int step; // +1 Ctrl+Plus, -1 Ctrl+Minus, 0 Ctrl+0
        int after;
        int scale; // the window's scale then
    } cases[] = {
        {{1600, 1200}, 0, +1, 2, 2}, {{1600, 1200}, 2, +1, 2, 2}, // stops at 2
        {{1600, 1200}, 4, -1, 1, 1},                              // from the 2 it opened at
        {{1920, 1080}, 0, +1, 0, 1}, // nothing changes, so the choice stays automatic
        {{1920, 1080}, 3, +1, 3, 1}, {{1920, 1080}, 3, -1, 3, 1},
        {{2560, 1440}, 0, +1, 0, 2}, // 3 x 560 = 1680 is too tall
        {{2560, 1440}, 0, -1, 1, 1}, {{2560, 1440}, 1, +1, 2, 2},
        {{3840, 2160}, 0, +1, 0, 3}, {{3840, 2160}, 0, -1, 2, 2},
        {{7680, 4320}, 3, +1, 4, 4}, {{7680, 4320}, 4, +1, 4, 4},
        {{1920, 1080}, 3, 0, 0, 1},  {{7680, 4320}, 2, 0, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.desktop.x << "x" << c.desktop.y << " from "
                                        << c.setting << " step " << c.step);
        const int after = SteppedScaleSetting(c.setting, c.step, c.desktop, c.desktop, Game);
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(WindowedScaleFor(after, c.desktop, c.desktop, Game), c.scale);
    }
}

} // namespace
