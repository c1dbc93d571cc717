// The part of the screen a window may take: the desktop less its panels and docks.
#pragma once

#include "platform/Color.h"

class Window;

// On the screen the window is on (the first screen before it is created or for
// null); 0 x 0 when the system cannot tell.
Point UsableScreenSize(const Window* window);

// Stands in for the usable size (tests that need a desktop other than their
// display's); 0 x 0 goes back to asking the system.
void SetUsableScreenSizeOverride(Point size);
