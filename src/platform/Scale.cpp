/*
 * Picks whole-number scale factors by trying each N from 2 up to MaxScale and keeping the largest
 * that fits. The windowed scale takes the setting or the automatic choice and caps it by the
 * usable area.
 */
#include "platform/Scale.h"

#include <algorithm>

namespace {

int FloorDiv(int a, int b) {
    // Rounds toward minus infinity, unlike C++ division: FloorDiv(-3, 2) gives -((3 + 1) / 2) =
    // -2, so a pointer left of the window maps to a negative pixel.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

int AutomaticScale(Point desktop, Point logical) {
    int n = 1;
    // Integers only: 10 x size x N within 9 x desktop.
    for (int k = 2; k <= MaxScale; ++k)
        if (10 * logical.x * k <= 9 * desktop.x && 10 * logical.y * k <= 9 * desktop.y) n = k;
    return n;
}

int FullScreenScale(Point desktop, Point logical) {
    int n = 1;
    for (int k = 2; k <= MaxScale; ++k)
        if (logical.x * k <= desktop.x && logical.y * k <= desktop.y) n = k;
    return n;
}

Point FullScreenLogicalSize(Point desktop, Point logical) {
    const int n = FullScreenScale(desktop, logical);
    return {desktop.x / n, desktop.y / n};
}

Point PhysicalToLogical(Point physical, int scale) {
    scale = std::max(scale, 1);
    return {FloorDiv(physical.x, scale), FloorDiv(physical.y, scale)};
}

int EffectiveScale(int setting, int automatic) {
    if (setting >= 1 && setting <= MaxScale) return setting;
    return std::clamp(automatic, 1, MaxScale);
}

int LargestFittingScale(Point usable, Point logical) {
    // With no usable area known there is no cap, so the setting or the automatic scale decides
    // alone.
    if (usable.x <= 0 || usable.y <= 0) return MaxScale;
    int n = 1;
    for (int k = 2; k <= MaxScale; ++k)
        if (logical.x * k <= usable.x && logical.y * k <= usable.y) n = k;
    return n;
}

int WindowedScaleFor(int setting, Point desktop, Point usable, Point logical) {
    return std::min(EffectiveScale(setting, AutomaticScale(desktop, logical)),
                    LargestFittingScale(usable, logical));
}

int SteppedScaleSetting(int setting, int step, Point desktop, Point usable, Point logical) {
    if (step == 0) return 0;
    const int before = WindowedScaleFor(setting, desktop, usable, logical);
    const int after = std::clamp(before + step, 1, LargestFittingScale(usable, logical));
    // E.g. setting 0 with automatic and fitting scale both 2: +1 clamps back to 2, so the setting
    // stays 0.
    return after == before ? setting : after;
}
